// SPDX-License-Identifier: GPL-3.0-or-later
// Brick discovery with its message, and the sound or error box after each download.
#include "brick/BrickTransfer.h"

#include <utility>

#include "brick/BrickMessages.h"
#include "brick/CompilingControl.h"
#include "brick/FindBrick.h"

namespace zevo {
namespace {

constexpr std::int16_t kTransferredSound = 3;

}  // namespace

bool BrickTransfer::FindBrickOrReport() {
  if (finding_ || tbrick_.Busy()) {
    messages_.ShowError(kStillSending);
    return false;
  }
  // A refused probe ends the action by an exception, and the search with it.
  struct Searching {
    bool& flag;
    explicit Searching(bool& set) : flag(set) { flag = true; }
    ~Searching() { flag = false; }
  } searching(finding_);
  goneTold_ = false;
  if (FindBrick(tbrick_, loop_)) return true;
  messages_.ShowError(kCommunicationProblem);
  return false;
}

// Once the brick or the tower's device went away, every transfer after it fails at once: that is
// told once, not once a transfer.
void BrickTransfer::DownloadDone(std::int16_t errorCode, std::int16_t downloadNo) {
  if (errorCode == 0) {
    tbrick_.PlaySystemSound(kTransferredSound);
  } else if (errorCode == kDownloadBrickGone || errorCode == kDownloadDeviceGone) {
    if (std::exchange(goneTold_, true)) return;
    messages_.ShowError(
        Phrase(errorCode == kDownloadBrickGone ? kBrickStoppedAnswering : kTowerWentAway,
               {Phrase::Number(tbrick_.ComPortNo())}));
  } else {
    messages_.ShowError(Phrase(kTransmitError, {Phrase::Number(downloadNo)}));
  }
}

}  // namespace zevo
