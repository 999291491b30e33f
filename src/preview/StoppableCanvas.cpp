// SPDX-License-Identifier: GPL-3.0-or-later
// Passing each drawing call on after the checks for a stop, a snapshot and the deadline.
#include "preview/StoppableCanvas.h"

namespace zevo {
namespace {

// Reading the clock costs more than a drawing call that is clipped away: it is read once in so
// many calls, which still notices a passed deadline within well under a millisecond.
constexpr std::uint32_t kCallsBetweenClockReadings = 4096;

}  // namespace

void StoppableCanvas::SetDeadline(std::optional<Clock::time_point> deadline, std::string text) {
  deadline_ = deadline;
  deadlineText_ = std::move(text);
  callsSinceClock_ = 0;
}

void StoppableCanvas::BeforeCall() {
  if (stopRequested_.load(std::memory_order_relaxed))
    throw PreviewStopped(Phrase::Verbatim("preview stopped"));
  if (snapshotRequested_.load(std::memory_order_relaxed)) {
    snapshotRequested_.store(false, std::memory_order_relaxed);
    if (publish_) publish_();
  }
  if (deadline_) CheckDeadline();
}

void StoppableCanvas::CheckDeadline() {
  if (++callsSinceClock_ < kCallsBetweenClockReadings) return;
  callsSinceClock_ = 0;
  if (Clock::now() > *deadline_) throw PreviewStopped(Phrase::Verbatim(deadlineText_));
}

void StoppableCanvas::SetPenColour(Colour colour) {
  BeforeCall();
  canvas_.SetPenColour(colour);
}

void StoppableCanvas::SetPenWidth(int width) {
  BeforeCall();
  canvas_.SetPenWidth(width);
}

void StoppableCanvas::SetBrushColour(Colour colour) {
  BeforeCall();
  canvas_.SetBrushColour(colour);
}

void StoppableCanvas::MoveTo(int x, int y) {
  BeforeCall();
  canvas_.MoveTo(x, y);
}

void StoppableCanvas::LineTo(int x, int y) {
  BeforeCall();
  canvas_.LineTo(x, y);
  // Only the drawing thread writes the count: a plain store, no locked add on every move.
  lines_.store(lines_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

void StoppableCanvas::DrawSteps(std::span<const PenStep> steps) {
  // A batch counts as the calls its steps stand for towards the next reading of the clock.
  std::int64_t lines = 0;
  std::int64_t widths = 0;
  for (const PenStep& step : steps) {
    if (step.call == PenStep::Call::kColouredLineTo) {
      ++lines;
    } else {
      widths += step.y;
    }
  }
  callsSinceClock_ += static_cast<std::uint32_t>(lines + widths);
  BeforeCall();
  const std::span<const PenStep> drawn = WithinLimit(steps);
  if (drawn.size() < steps.size()) {
    lines = 0;
    for (const PenStep& step : drawn) lines += step.call == PenStep::Call::kColouredLineTo ? 1 : 0;
  }
  if (!drawn.empty()) canvas_.DrawSteps(drawn);
  stepLines_ += lines;
  lines_.store(lines_.load(std::memory_order_relaxed) + lines, std::memory_order_relaxed);
  if (drawn.size() < steps.size()) throw PreviewStopped(Phrase::Verbatim("preview stopped"));
}

std::span<const PenStep> StoppableCanvas::WithinLimit(std::span<const PenStep> steps) const {
  if (!stepLineLimit_) return steps;
  std::int64_t left = *stepLineLimit_ - stepLines_;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].call != PenStep::Call::kColouredLineTo) continue;
    if (left == 0) return steps.first(i);
    --left;
  }
  return steps;
}

void StoppableCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  BeforeCall();
  canvas_.Rectangle(x1, y1, x2, y2);
}

void StoppableCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  BeforeCall();
  canvas_.Ellipse(x1, y1, x2, y2);
}

void StoppableCanvas::TextOut(int x, int y, std::string_view text) {
  BeforeCall();
  canvas_.TextOut(x, y, text);
}

}  // namespace zevo
