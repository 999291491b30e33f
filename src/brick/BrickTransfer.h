// SPDX-License-Identifier: GPL-3.0-or-later
// What every transfer to the brick shares: Brick1, the host loop, the slot choice and the error
// box; brick discovery with its message; and the handling of each transfer's report.
#pragma once

#include <cstdint>

#include "brick/HostLoop.h"
#include "brick/SlotChoice.h"
#include "brick/TBrick.h"
#include "host/MessageBox.h"

namespace zevo {

class BrickTransfer {
 public:
  BrickTransfer(TBrick& tbrick, HostLoop& loop, const SlotChoice& slot, MessageBox& messages)
      : tbrick_(tbrick), loop_(loop), slot_(slot), messages_(messages) {}

  TBrick& Brick() { return tbrick_; }
  // The program slot chosen right now, 0 to 4.
  std::int16_t CurrentSlot() const { return slot_.ItemIndex(); }

  // FindBrick; when no brick is found, "Communicationproblem" in an error box and false: the
  // caller then sends nothing. While an earlier transfer is still on its way, or a search runs
  // (pending messages are processed during it), the brick is not searched: a box says so, and
  // false.
  bool FindBrickOrReport();

  // Brick1DownloadDone: sound 3 on the brick for a transfer that succeeded, the task's number in
  // an error box for one that failed.
  void DownloadDone(std::int16_t errorCode, std::int16_t downloadNo);

 private:
  TBrick& tbrick_;
  HostLoop& loop_;
  const SlotChoice& slot_;
  MessageBox& messages_;
  bool finding_ = false;
  bool goneTold_ = false;  // since the brick was last looked for
};

}  // namespace zevo
