// SPDX-License-Identifier: GPL-3.0-or-later
// Brick discovery with its message, the passes of a transfer, and its one report.
#include "brick/BrickTransfer.h"

#include <algorithm>
#include <utility>

#include "brick/BrickMessages.h"
#include "brick/CompilingControl.h"
#include "brick/FindBrick.h"

namespace zevo {
namespace {

constexpr std::int16_t kTransferredSound = 3;

// Why a part was not taken, from the error code of its last try, in words that say what to do.
Phrase ReasonPhrase(std::int16_t errorCode, int port) {
  switch (errorCode) {
    case kDownloadBrickGone:
      return Phrase(kBrickStoppedAnswering, {Phrase::Number(port)});
    case kDownloadDeviceGone:
      return Phrase(kTowerWentAway, {Phrase::Number(port)});
    case kDownloadNoTower:
      return kReasonNoEcho;
    case kDownloadNoReply:
      return kReasonNoReply;
    case kDownloadBadReply:
      return kReasonBadReply;
    case kDownloadNoLink:
      return kCommunicationProblem;
    default:
      return Phrase(kReasonRefused, {Phrase::Number(errorCode)});
  }
}

Phrase PartName(const TransferPart& part) {
  return Phrase(part.kind == DefinitionKind::Task ? kTaskPart : kSubroutinePart,
                {Phrase::Number(part.number)});
}

// "task 0, task 4, subroutine 2": the parts in the order given; there is at least one.
Phrase PartList(const std::vector<NotTakenPart>& parts) {
  Phrase list = PartName(*parts.back().part);
  for (auto entry = parts.rbegin() + 1; entry != parts.rend(); ++entry) {
    list = Phrase(kPartList, {PartName(*entry->part), list});
  }
  return list;
}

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
  searchCalledOff_ = false;
  const SearchOutcome outcome = FindBrick(tbrick_, loop_, [this] { return searchCalledOff_; });
  switch (outcome.search) {
    case BrickSearch::Found:
      return true;
    case BrickSearch::CalledOff:
      return false;
    case BrickSearch::NoFirmware:
      messages_.ShowError(Phrase(kNoFirmware, {Phrase::Number(outcome.port)}));
      return false;
    case BrickSearch::NotFound:
      break;
  }
  messages_.ShowError(kCommunicationProblem);
  return false;
}

void BrickTransfer::SendParts(std::vector<TransferPart> parts, bool resumable) {
  if (searchCalledOff_) return;
  planSlot_ = CurrentSlot();
  resumable_ = resumable;
  std::vector<TransferPart>& earlier = takenOfPartial_[planSlot_];
  if (resumable) {
    std::erase_if(parts, [&earlier](const TransferPart& part) {
      return std::find(earlier.begin(), earlier.end(), part) != earlier.end();
    });
  } else {
    // These parts take the place of any the brick held under their numbers.
    std::erase_if(earlier, [&parts](const TransferPart& held) {
      return std::any_of(parts.begin(), parts.end(), [&held](const TransferPart& part) {
        return part.kind == held.kind && part.number == held.number;
      });
    });
  }
  plan_ = TransferPlan(std::move(parts));
  SendPass();
  if (plan_.Total() == 0) Report();
}

// A refused operation ends the action, and the plan with it: what it sent is told as outside one.
void BrickTransfer::SendPass() {
  try {
    for (const TransferPart* part : plan_.StartPass()) {
      for (const BrickOperation& operation : part->operations) tbrick_.Issue(operation);
    }
  } catch (...) {
    plan_ = TransferPlan();
    throw;
  }
}

void BrickTransfer::DownloadDone(std::int16_t errorCode, std::int16_t downloadNo) {
  const TransferPart* part = plan_.Record(errorCode);
  if (part == nullptr) {
    TellOutside(errorCode, downloadNo);
    return;
  }
  // The brick tells each part it took with its sound, as the part arrives.
  if (errorCode == 0) tbrick_.PlaySystemSound(kTransferredSound);
  if (resumable_ && errorCode == 0) takenOfPartial_[planSlot_].push_back(*part);
  if (plan_.Awaiting()) return;
  if (plan_.AnotherPassDue()) {
    SendPass();
    return;
  }
  Report();
}

void BrickTransfer::Report() {
  if (plan_.Taken() == plan_.Total()) {
    takenOfPartial_.erase(planSlot_);
  } else if (plan_.LastError() != kDownloadCancelled) {
    ShowNotTaken();
  }
  if (!resumable_) takenOfPartial_.erase(planSlot_);
}

// One report: the parts the brick did not take, how many it holds, and why (the last failure);
// beside it each part not taken with the reason of its own last try, for a host that tells the
// parts one by one.
void BrickTransfer::ShowNotTaken() {
  const std::vector<NotTakenPart> missing = plan_.NotTaken();
  const int port = tbrick_.ComPortNo();
  TransferReport report;
  for (const NotTakenPart& entry : missing) {
    report.parts.emplace_back(
        kTransmitErrorBecause,
        std::vector{PartName(*entry.part), ReasonPhrase(entry.errorCode, port)});
  }
  const Phrase list = PartList(missing);
  const Phrase reason = ReasonPhrase(plan_.LastError(), port);
  if (plan_.Total() == 1) {
    report.summary = Phrase(kTransmitErrorBecause, {list, reason});
  } else {
    report.summary = Phrase(kPartsNotTaken,
                            {Phrase::Number(static_cast<long long>(missing.size())),
                             Phrase::Number(static_cast<long long>(plan_.Total())), list, reason});
  }
  messages_.ShowReport(report);
}

// Once the brick or the tower's device went away, every transfer after it fails at once: that is
// told once, not once a transfer.
void BrickTransfer::TellOutside(std::int16_t errorCode, std::int16_t downloadNo) {
  if (errorCode == 0) {
    tbrick_.PlaySystemSound(kTransferredSound);
  } else if (errorCode == kDownloadBrickGone || errorCode == kDownloadDeviceGone) {
    if (std::exchange(goneTold_, true)) return;
    messages_.ShowError(ReasonPhrase(errorCode, tbrick_.ComPortNo()));
  } else {
    messages_.ShowError(Phrase(kTransmitError, {Phrase::Number(downloadNo)}));
  }
}

}  // namespace zevo
