// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas in front of another that can end the preview drawing on it: when asked to stop, or
// when its time is up, the next drawing call throws PreviewStopped.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/ActionError.h"
#include "preview/Canvas.h"

namespace zevo {

// Ends a preview run from inside a drawing call; the interpreter passes it on like the error of an
// argument that is no integer, and what was drawn before stays drawn.
class PreviewStopped : public ActionError {
 public:
  using ActionError::ActionError;
};

// Every activation of the interpreter sets the pen width and every move draws a line; they reach
// the canvas in batches of pen steps, so a run passes through here at least once for each batch
// of repeat bodies it interprets: a stop takes effect within one batch. RequestStop,
// RequestSnapshot and Lines may be called from another thread than the one drawing; the rest
// belongs to the drawing thread.
class StoppableCanvas : public Canvas {
 public:
  using Clock = std::chrono::steady_clock;

  explicit StoppableCanvas(Canvas& canvas) : canvas_(canvas) {}

  // The next drawing call throws PreviewStopped with the given text.
  void RequestStop() { stopRequested_.store(true, std::memory_order_relaxed); }
  // From now on, a drawing call after the deadline throws PreviewStopped with the text; nothing
  // ends the drawing by time.
  void SetDeadline(std::optional<Clock::time_point> deadline, std::string text = {});
  // The next drawing call runs publish first, on the drawing thread, between two calls on the
  // canvas behind: the moment to copy what has been drawn so far.
  void OnSnapshot(std::function<void()> publish) { publish_ = std::move(publish); }
  void RequestSnapshot() { snapshotRequested_.store(true, std::memory_order_relaxed); }
  // The lines drawn through this canvas so far.
  std::int64_t Lines() const { return lines_.load(std::memory_order_relaxed); }
  // The lines of the preview's moves drawn so far: those of the batches of pen steps, which the
  // grid and the markers leave out, so that the count is the same on an area of any size.
  std::int64_t StepLines() const { return stepLines_; }
  // The drawing ends as a stop ends it once the moves have drawn limit lines: the lines up to it
  // are drawn, and the next batch that would draw another throws PreviewStopped.
  void SetStepLineLimit(std::optional<std::int64_t> limit) { stepLineLimit_ = limit; }

  void SetPenColour(Colour colour) override;
  void SetPenWidth(int width) override;
  int PenWidth() const override { return canvas_.PenWidth(); }
  void SetBrushColour(Colour colour) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, std::string_view text) override;
  // One check for the whole batch, which goes on whole to the canvas behind.
  void DrawSteps(std::span<const PenStep> steps) override;

 private:
  void BeforeCall();
  void CheckDeadline();
  // The batch's steps before the one that would draw a line beyond the limit.
  std::span<const PenStep> WithinLimit(std::span<const PenStep> steps) const;

  Canvas& canvas_;
  std::atomic<bool> stopRequested_ = false;
  std::atomic<bool> snapshotRequested_ = false;
  std::atomic<std::int64_t> lines_ = 0;
  std::int64_t stepLines_ = 0;
  std::optional<std::int64_t> stepLineLimit_;
  std::function<void()> publish_;
  std::optional<Clock::time_point> deadline_;
  std::string deadlineText_;
  std::uint32_t callsSinceClock_ = 0;
};

}  // namespace zevo
