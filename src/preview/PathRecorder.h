// SPDX-License-Identifier: GPL-3.0-or-later
// The recorder of the path port: the preview's path of one run, each distinct stroke kept once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "preview/PathSink.h"
#include "preview/PreviewPath.h"

namespace zevo {

class PathRecorder final : public PathSink {
 public:
  // At most this many distinct strokes are kept, about as many as the pixels of the plotter's
  // paper at the preview's scale: a path that runs along more cannot show more. Moves beyond them
  // count in the totals only.
  static constexpr std::size_t kKeptStrokes = std::size_t{1} << 18;

  void Move(PixelPoint from, PixelPoint to, bool penDown) override;
  void Mark(PenMarkKind kind) override;

  const PreviewPath& Path() const { return path_; }
  // Forgets the path and the memory it took, for the next run.
  void Clear();

 private:
  // The slot of the stroke's index in the table: the one holding it, or the empty one where it
  // belongs.
  std::uint32_t& Slot(PixelPoint from, PixelPoint to, bool penDown);
  // The kept stroke of the move, counted once more: its index + 1, or 0 when it is not kept.
  std::uint32_t CountedStroke(PixelPoint from, PixelPoint to, bool penDown, std::uint64_t move);
  // Keeps the stroke in the empty slot while the bound allows.
  std::uint32_t NewStroke(std::uint32_t& slot, PixelPoint from, PixelPoint to, bool penDown,
                          std::uint64_t move);
  void Grow();
  // A move's angle and length depend only on the sizes of its two steps; for short moves they are
  // worked out once, since every FORWARD needs them.
  static constexpr std::int64_t kMeasuredSize = 64;
  struct MoveMeasure {
    double length = 0;
    int angle = -1;  // -1: not worked out yet
  };
  MoveMeasure MeasureOf(PixelPoint from, PixelPoint to);
  // Adds the move's length to the total of its angle off the nearer axis.
  void Measure(PixelPoint from, PixelPoint to);

  PreviewPath path_;
  // Open addressing over the kept strokes: each slot holds a stroke's index + 1, or 0 when empty;
  // never more than half full.
  std::vector<std::uint32_t> slots_;
  // By kept stroke: the index + 1 of the stroke whose move came next the last time, or 0.
  std::vector<std::uint32_t> followers_;
  // By kept stroke: its length and angle, which every move along it adds to the totals.
  std::vector<MoveMeasure> strokeMeasures_;
  std::uint32_t previous_ = 0;  // the last move's stroke: index + 1, or 0
  // By the sizes of the x and y steps, each below kMeasuredSize; kept from run to run.
  std::vector<MoveMeasure> measures_;
};

}  // namespace zevo
