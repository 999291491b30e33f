// SPDX-License-Identifier: GPL-3.0-or-later
// A virtual brick and plotter of their own, out of any window's sight, with the resident plotter
// program and a drawing installed, ready for Run: for trying a drawing before the paper does.
#pragma once

#include <cstdint>

#include "brick/BrickTransfer.h"
#include "brick/QueueHostLoop.h"
#include "brick/SlotChoice.h"
#include "brick/TBrick.h"
#include "host/RecordingMessageBox.h"
#include "language/CommandList.h"
#include "workbench/BrickStation.h"

namespace zevo {

struct ScratchBrick {
  // "PLO&TTER-program" and the Download of records 1 to commandCount into slot 1, their events
  // delivered; a message box shown says that a transfer failed. Throws ActionError when the
  // control refuses the drawing (one the brick cannot hold).
  ScratchBrick(const CommandList& list, std::int32_t commandCount);
  ScratchBrick(const ScratchBrick&) = delete;
  ScratchBrick& operator=(const ScratchBrick&) = delete;

  QueueHostLoop loop;
  BrickStation station;
  TBrick tbrick{station.Control()};
  FixedSlotChoice slot;
  RecordingMessageBox messages;
  BrickTransfer transfer{tbrick, loop, slot, messages};
};

}  // namespace zevo
