// SPDX-License-Identifier: GPL-3.0-or-later
// The resident plotter program as data: the fourteen blocks that "PLO&TTER-program" installs.
#pragma once

#include <cstdint>
#include <vector>

#include "brick/BrickOperation.h"
#include "brick/DefinitionKind.h"
#include "brick/TransferPlan.h"

namespace zevo {

// One task or subroutine of the program.
using ProgramBlock = TransferPart;

// Task 0, 4, 2, 3, 5, subroutine 0, task 6, 7, 8, subroutine 1, 2, 4, 3, task 1: the order in
// which they are installed.
const std::vector<ProgramBlock>& PlotterProgram();

// The immediate settings issued before the program slot is selected: counts per unit (variable 2)
// and the starting heading (variable 1).
const std::vector<BrickOperation>& PlotterSettings();

}  // namespace zevo
