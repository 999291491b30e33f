// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of a Test's preview in the order it ran them, for "Replay slowly": each record it
// interpreted and the move it made, up to a bound; in front of the path's recorder, which hears of
// everything as before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "preview/PathRecorder.h"
#include "preview/PathSink.h"

namespace zevo {

struct ReplayStep {
  std::int32_t record = 0;  // the record's index in the command list
  double heading = 0;       // the turtle's heading before it, degrees clockwise from up
  bool moves = false;       // a FORWARD: from, to and penDown hold its move
  PixelPoint from;
  PixelPoint to;
  bool penDown = false;

  friend bool operator==(const ReplayStep&, const ReplayStep&) = default;
};

class ReplayLog : public PathSink {
 public:
  // A replay at its fastest shows a few hundred steps a second: this many last several minutes.
  static constexpr std::size_t kKeptSteps = std::size_t{1} << 18;

  // The recorder is called directly, not through the port, as a long run makes many moves.
  explicit ReplayLog(PathRecorder& next) : next_(next) { wantsRecords_ = true; }

  void Record(std::int32_t index, double heading) override;
  void Move(PixelPoint from, PixelPoint to, bool penDown) override;
  void Mark(PenMarkKind kind) override { next_.Mark(kind); }

  const std::vector<ReplayStep>& Steps() const { return steps_; }
  // False when the run took more steps than were kept.
  bool Complete() const { return complete_; }
  // Forgets the steps for the next run. The memory they took stays, at most the bound's worth:
  // each Test would otherwise fill fresh pages of it again.
  void Clear();
  // Whether the runs from the next on keep their steps; a host that never replays keeps none,
  // and a long run costs it no memory and little time.
  void SetKept(bool kept);

 private:
  PathRecorder& next_;
  std::vector<ReplayStep> steps_;
  bool complete_ = true;
  bool kept_ = true;
};

}  // namespace zevo
