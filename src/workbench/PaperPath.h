// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's path on the plotter's paper: its strokes and totals in millimetres east and north
// of the turtle's start, which is where the plotter's counters read zero after homing.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "preview/AxisAngle.h"
#include "preview/PreviewPath.h"
#include "preview/TurtleState.h"

namespace zevo {

// A place on the paper, in millimetres east and north.
struct PaperPoint {
  double eastMm = 0.0;
  double northMm = 0.0;
  friend bool operator==(const PaperPoint&, const PaperPoint&) = default;
};

// A line of the preview, drawn (pen down) or travel (pen lifted), and the moves that ran along it.
struct PaperStroke {
  PaperPoint from;
  PaperPoint to;
  bool penDown = false;
  std::uint32_t times = 1;
  std::uint64_t firstMove = 0;
  std::uint64_t lastMove = 0;
};

// The PEN records that lower and that lift the pen.
struct PenChanges {
  std::uint64_t lowers = 0;
  std::uint64_t lifts = 0;
};

class PaperPath {
 public:
  // No path: the last Test did not reach its preview.
  PaperPath() = default;
  // A path along the strokes in their order, each run along once.
  PaperPath(std::vector<PaperStroke> strokes, PenChanges pens);
  // The path a preview drew, with the scale and start position of its surface; no path when the
  // drawing area had no grid.
  static PaperPath OfPreview(const PreviewPath& preview, const TurtleState& turtle);

  // No preview: an empty program's preview is a path without strokes.
  bool Empty() const { return !previewed_; }
  // The distinct strokes in the order the path first runs along them.
  const std::vector<PaperStroke>& Strokes() const { return strokes_; }
  // The totals cover every move, the strokes only up to the recorder's bound.
  std::uint64_t Moves() const { return moves_; }
  std::uint64_t UnkeptMoves() const { return unkeptMoves_; }
  const std::array<double, kLargestAxisAngle + 1>& LengthMmByAngle() const {
    return lengthMmByAngle_;
  }
  PenChanges Pens() const { return pens_; }

 private:
  bool previewed_ = false;
  std::vector<PaperStroke> strokes_;
  std::uint64_t moves_ = 0;
  std::uint64_t unkeptMoves_ = 0;
  std::array<double, kLargestAxisAngle + 1> lengthMmByAngle_{};
  PenChanges pens_;
};

}  // namespace zevo
