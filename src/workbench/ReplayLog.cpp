// SPDX-License-Identifier: GPL-3.0-or-later
// Steps kept in the order of the run until the bound; the moves go on to the path's recorder.
#include "workbench/ReplayLog.h"

namespace zevo {

void ReplayLog::Record(std::int32_t index, double heading) {
  if (steps_.size() == kKeptSteps) {
    complete_ = false;
    wantsRecords_ = false;
    return;
  }
  steps_.push_back({index, heading, false, {}, {}, false});
}

void ReplayLog::Move(PixelPoint from, PixelPoint to, bool penDown) {
  next_.Move(from, to, penDown);
  if (!complete_ || steps_.empty()) return;
  ReplayStep& step = steps_.back();
  step.moves = true;
  step.from = from;
  step.to = to;
  step.penDown = penDown;
}

void ReplayLog::Clear() {
  steps_.clear();
  complete_ = true;
  wantsRecords_ = kept_;
}

void ReplayLog::SetKept(bool kept) {
  kept_ = kept;
  Clear();
  if (!kept_) std::vector<ReplayStep>().swap(steps_);
}

}  // namespace zevo
