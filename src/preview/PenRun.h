// The pen's widths, colours and lines of a preview run, gathered and handed to the canvas in
// batches instead of one call each.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <utility>

#include "preview/Canvas.h"
#include "preview/PenStep.h"

namespace zevo {

// The canvas sees every step in order, but only at Flush or when the batch is full: flush before
// any other call to the canvas and before the run ends.
class PenRun {
 public:
  explicit PenRun(Canvas& canvas) : canvas_(canvas) {}

  void SetPenWidth(int width) { Add({PenStep::Call::kSetPenWidth, {}, width, 0}); }
  void ColouredLineTo(Colour colour, int x, int y) {
    Add({PenStep::Call::kColouredLineTo, colour, x, y});
  }
  // The batch is emptied before the canvas sees it: a canvas that throws (a stopped preview) ends
  // the run, and the next run starts with an empty batch.
  void Flush() {
    if (count_ == 0) return;
    canvas_.DrawSteps(std::span(steps_.data(), std::exchange(count_, 0)));
  }

 private:
  static constexpr std::size_t kBatch = 1024;

  void Add(const PenStep& step) {
    steps_[count_] = step;
    if (++count_ == kBatch) Flush();
  }

  Canvas& canvas_;
  std::array<PenStep, kBatch> steps_;
  std::size_t count_ = 0;
};

}  // namespace zevo
