// SPDX-License-Identifier: GPL-3.0-or-later
// The path of a preview as the plotter would follow it, in memory that does not grow with the
// number of moves: each distinct stroke once, and totals over every move and marker.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "preview/AxisAngle.h"
#include "preview/PathSink.h"

namespace zevo {

// One line of the path in bitmap pixels, however often the path runs along it in this direction
// with the pen in this state.
struct PathStroke {
  PixelPoint from;
  PixelPoint to;
  bool penDown = false;         // navy; grey lines are travel with the pen lifted
  std::uint32_t times = 1;      // how often the path runs along it, up to the largest uint32
  std::uint64_t firstMove = 0;  // the moves, counted from 0, that first and last ran along it
  std::uint64_t lastMove = 0;
};

struct PreviewPath {
  // The strokes in the order the path first runs along them.
  std::vector<PathStroke> strokes;
  // Every FORWARD of the run, kept as a stroke or not.
  std::uint64_t moves = 0;
  // Moves along strokes that were not kept because the kept ones had reached their bound; they
  // count in the totals.
  std::uint64_t unkeptMoves = 0;
  // The length in pixels of every move, by its angle off the nearer axis.
  std::array<double, kLargestAxisAngle + 1> lengthByAngle{};
  std::uint64_t lowers = 0;  // PEN DOWN markers
  std::uint64_t lifts = 0;   // PEN UP markers
  std::uint64_t otherMarks = 0;
};

}  // namespace zevo
