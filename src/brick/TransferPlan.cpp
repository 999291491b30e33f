// SPDX-License-Identifier: GPL-3.0-or-later
// The passes of a transfer and the outcome of each part.
#include "brick/TransferPlan.h"

#include <algorithm>

#include "brick/CompilingControl.h"

namespace zevo {

// Keeps the outcome of each part by its index and works out from these what the next pass sends.
// StartPass lists the untaken parts, Record then matches outcomes to that list strictly by order,
// and AnotherPassDue says whether to start again. parts_ must stay declared first, since the other
// two vectors take their size from it after the move.
TransferPlan::TransferPlan(std::vector<TransferPart> parts)
    : parts_(std::move(parts)), outcomes_(parts_.size(), 0), taken_(parts_.size(), false) {}

std::vector<const TransferPart*> TransferPlan::StartPass() {
  ++pass_;
  sent_.clear();
  awaited_ = 0;
  std::vector<const TransferPart*> parts;
  for (std::size_t index = 0; index < parts_.size(); ++index) {
    if (taken_[index]) continue;
    sent_.push_back(index);
    parts.push_back(&parts_[index]);
  }
  return parts;
}

const TransferPart* TransferPlan::Record(std::int16_t errorCode) {
  if (!Awaiting()) return nullptr;
  // The outcome carries no part number, so order alone identifies it: if sent_ is {0, 2}, the
  // second call settles part 2.
  const std::size_t index = sent_[awaited_++];
  taken_[index] = errorCode == 0;
  outcomes_[index] = errorCode;
  if (errorCode != 0) lastError_ = errorCode;
  return &parts_[index];
}

bool TransferPlan::Ended() const {
  return lastError_ == kDownloadCancelled || lastError_ == kDownloadBrickGone ||
         lastError_ == kDownloadDeviceGone || lastError_ == kDownloadNoLink;
}

bool TransferPlan::AnotherPassDue() const {
  return !Awaiting() && pass_ > 0 && pass_ < kPasses && Taken() < Total() && !Ended();
}

std::size_t TransferPlan::Taken() const {
  return static_cast<std::size_t>(std::count(taken_.begin(), taken_.end(), true));
}

std::vector<NotTakenPart> TransferPlan::NotTaken() const {
  std::vector<NotTakenPart> parts;
  for (std::size_t index = 0; index < parts_.size(); ++index) {
    if (!taken_[index]) parts.push_back({&parts_[index], outcomes_[index]});
  }
  return parts;
}

}  // namespace zevo
