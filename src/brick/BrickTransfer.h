// SPDX-License-Identifier: GPL-3.0-or-later
// What every transfer to the brick shares: Brick1, the host loop, the slot choice and the error
// box; brick discovery with its message; the transfer's plan with its passes; and its one report.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "brick/HostLoop.h"
#include "brick/SlotChoice.h"
#include "brick/TBrick.h"
#include "brick/TransferPlan.h"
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
  // caller then sends nothing. A brick without firmware is told apart in its own box. While an
  // earlier transfer is still on its way, or a search runs (pending messages are processed during
  // it), the brick is not searched: a box says so, and false.
  bool FindBrickOrReport();
  // The host calls off a search while its pending messages are processed during it (its window
  // closed, or Cancel transfer while the brick is looked for or asked before the parts go out):
  // the search ends once the answer waited for is in (the caller interrupts it), without a box,
  // and nothing is sent after it.
  void CallOffSearch() { searchCalledOff_ = true; }
  // FindBrickOrReport runs.
  bool Searching() const { return finding_; }
  // The last search, or the questions after it, was called off: no parts went out after it.
  bool SearchCalledOff() const { return searchCalledOff_; }
  // An error box of a transfer that is refused before anything is sent.
  void Refuse(const Phrase& text) { messages_.ShowError(text); }

  // Sends the parts as one transfer, after FindBrickOrReport and anything sent before them. Once
  // every part was tried, those the brick did not take go again, up to TransferPlan::kPasses
  // passes, and then comes one report (MessageBox::ShowReport) when any part is missing: what the
  // brick does not hold, and why (each part it took plays sound 3 as it arrives). resumable: the
  // parts the brick took when the same parts last went to this slot without all of them arriving
  // are not sent again. Nothing is sent once the search was called off.
  void SendParts(std::vector<TransferPart> parts, bool resumable = false);
  const TransferPlan& Plan() const { return plan_; }

  // Brick1DownloadDone: the outcome of the next part of the plan; outside a plan, sound 3 on the
  // brick for a transfer that succeeded, the task's number in an error box for one that failed.
  void DownloadDone(std::int16_t errorCode, std::int16_t downloadNo);

 private:
  TBrick& tbrick_;
  HostLoop& loop_;
  const SlotChoice& slot_;
  MessageBox& messages_;
  bool finding_ = false;
  bool searchCalledOff_ = false;
  void SendPass();
  void Report();
  void ShowNotTaken();
  void TellOutside(std::int16_t errorCode, std::int16_t downloadNo);

  bool goneTold_ = false;  // since the brick was last looked for
  TransferPlan plan_;
  bool resumable_ = false;
  int planSlot_ = 0;
  // By slot: the parts the brick took of a resumable transfer that did not arrive whole.
  std::map<int, std::vector<TransferPart>> takenOfPartial_;
};

}  // namespace zevo
