// SPDX-License-Identifier: GPL-3.0-or-later
// "PLO&TTER-program": the install sequence of the resident plotter program.
#pragma once

#include "brick/BrickTransfer.h"

namespace zevo {

// FindBrick (or "Communicationproblem" and nothing else), the two immediate settings,
// SelectProgram with the current slot, then the fourteen blocks: 509 operations, each issued as
// soon as the one before it returned, with no result read. A block that the brick's memory map
// shows whole in the slot is left out.
void InstallPlotterProgram(BrickTransfer& transfer);

}  // namespace zevo
