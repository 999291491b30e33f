// SPDX-License-Identifier: GPL-3.0-or-later
// zevoc simulate [FILE] [--slot N] [--seconds S] [--out PNG] [--bytes]: the resident plotter
// program and the drawing installed on the virtual brick, run, and what the plotter did.
#pragma once

#include "cli/Command.h"

namespace zevo::cli {

Command SimulateCommand();

}  // namespace zevo::cli
