// SPDX-License-Identifier: GPL-3.0-or-later
// zevoc install: "PLO&TTER-program" against a recording control, printing what it sends.
#pragma once

#include "cli/Command.h"

namespace zevo::cli {

Command InstallCommand();

}  // namespace zevo::cli
