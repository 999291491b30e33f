// SPDX-License-Identifier: GPL-3.0-or-later
// What a window without a screen gives its workbench besides Brick1's control: the event loop,
// the chosen slot, error boxes printed in the command's stream, a log list and a canvas no one
// sees.
#pragma once

#include <cstdint>
#include <ostream>

#include "brick/QueueHostLoop.h"
#include "brick/SlotChoice.h"
#include "cli/PrintingMessageBox.h"
#include "host/RecordingLogList.h"
#include "preview/NullCanvas.h"

namespace zevo::cli {

struct HeadlessPorts {
  HeadlessPorts(std::int16_t slotIndex, std::ostream& boxes) : slot(slotIndex), messages(boxes) {}

  // After an action: a message box it showed (no brick found, a block that failed) means it did
  // not reach its end on the brick; throws ActionError with the first box's text, or with the
  // summary of a transfer's report.
  void ThrowOnMessage() const;

  QueueHostLoop loop;
  FixedSlotChoice slot;
  PrintingMessageBox messages;
  RecordingLogList log;
  // The preview reaches the brick only as its path, and nobody sees its drawing.
  NullCanvas canvas;
};

}  // namespace zevo::cli
