// SPDX-License-Identifier: GPL-3.0-or-later
// zevoc brick: the virtual brick and plotter in real time behind a pseudo-terminal.
#pragma once

#include "cli/Command.h"

namespace zevo::cli {

Command BrickCommand();

}  // namespace zevo::cli
