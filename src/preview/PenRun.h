// SPDX-License-Identifier: GPL-3.0-or-later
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
// any other call to the canvas and before the run ends. Every activation of the interpreter sets
// the pen width again: a width set again with no line in between joins the step before, so the
// calls of a loop that draws nothing take one step, yet still count towards the batch.
class PenRun {
 public:
  explicit PenRun(Canvas& canvas) : canvas_(canvas) {}

  void SetPenWidth(int width) {
    if (count_ > 0 && steps_[count_ - 1].call == PenStep::Call::kSetPenWidth &&
        steps_[count_ - 1].x == width) {
      ++steps_[count_ - 1].y;
      Counted();
      return;
    }
    Add({PenStep::Call::kSetPenWidth, {}, width, 1});
  }
  void ColouredLineTo(Colour colour, int x, int y) {
    Add({PenStep::Call::kColouredLineTo, colour, x, y});
  }
  // The batch is emptied before the canvas sees it: a canvas that throws (a stopped preview) ends
  // the run, and the next run starts with an empty batch.
  void Flush() {
    if (count_ == 0) return;
    calls_ = 0;
    canvas_.DrawSteps(std::span(steps_.data(), std::exchange(count_, 0)));
  }

 private:
  static constexpr std::size_t kBatch = 1024;

  void Add(const PenStep& step) {
    steps_[count_++] = step;
    Counted();
  }
  // A full batch holds kBatch calls, in as many steps or fewer.
  void Counted() {
    if (++calls_ == kBatch) Flush();
  }

  Canvas& canvas_;
  std::array<PenStep, kBatch> steps_;
  std::size_t count_ = 0;  // steps
  std::size_t calls_ = 0;  // the calls they stand for
};

}  // namespace zevo
