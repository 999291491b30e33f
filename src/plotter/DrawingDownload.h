// SPDX-License-Identifier: GPL-3.0-or-later
// "Download" after its Test run: the command list sent as task 1 of the chosen program slot.
#pragma once

#include <cstdint>

#include "brick/BrickTransfer.h"
#include "language/CommandList.h"

namespace zevo {

// The record's argument as task 1 sends it to the brick.
std::int16_t DownloadedArgument(const CommandRecord& record);

// FindBrick (or "Communicationproblem" and nothing sent); when the brick's memory map shows that
// the current slot does not hold the whole plotter program, a box that says what is missing and
// nothing sent; otherwise SelectProgram with the current slot, then task 1: the heading reset and
// each record of 1 to commandCount as its variable setting and subroutine call, or as a loop.
void DownloadDrawing(BrickTransfer& transfer, const CommandList& commands,
                     std::int32_t commandCount);

}  // namespace zevo
