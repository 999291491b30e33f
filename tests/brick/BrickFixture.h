// SPDX-License-Identifier: GPL-3.0-or-later
// A window's brick side without a window: Brick1 over a recording control, a queue for the host
// loop, a fixed slot choice, and error boxes kept as texts.
#pragma once

#include <string>
#include <vector>

#include "brick/BrickTransfer.h"
#include "brick/QueueHostLoop.h"
#include "brick/RecordingControl.h"
#include "brick/SlotChoice.h"
#include "brick/TBrick.h"
#include "host/RecordingMessageBox.h"

namespace zevo::test {

struct BrickFixture {
  explicit BrickFixture(RecordingControlConfig config = {}, std::int16_t slotIndex = 0)
      : control(loop, std::move(config)), slot(slotIndex) {
    tbrick.OnDownloadDone = [this](TBrick&, std::int16_t errorCode, std::int16_t downloadNo) {
      transfer.DownloadDone(errorCode, downloadNo);
    };
  }

  // The calls made after the link probes of a successful FindBrick on port 1.
  std::vector<std::string> CallsAfterProbes(std::size_t probes = 4) const {
    const std::vector<std::string>& calls = control.Calls();
    return {calls.begin() + static_cast<std::ptrdiff_t>(std::min(probes, calls.size())),
            calls.end()};
  }

  QueueHostLoop loop;
  RecordingControl control;
  TBrick tbrick{control};
  FixedSlotChoice slot;
  RecordingMessageBox messages;
  BrickTransfer transfer{tbrick, loop, slot, messages};
};

}  // namespace zevo::test
