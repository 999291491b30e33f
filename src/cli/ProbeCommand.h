// SPDX-License-Identifier: GPL-3.0-or-later
// zevoc probe: the link's health, the first thing to run when "Communicationproblem" appears.
#pragma once

#include "cli/Command.h"

namespace zevo::cli {

Command ProbeCommand();

}  // namespace zevo::cli
