// SPDX-License-Identifier: GPL-3.0-or-later
// Where the resident plotter program will do otherwise than the preview of the same program drew:
// the warnings that the brick window and the log of "Download" give before the paper does.
#pragma once

#include <cstdint>
#include <vector>

#include "host/Phrase.h"
#include "language/FrontEnd.h"

namespace zevo {

enum class DifferenceKind : std::uint8_t {
  kForwardOverflows,  // the distance squared does not fit the plotter program's 16 bits
  kForwardBackwards,  // the preview draws backwards, the plotter forwards
  kRepeatWithoutEnd,  // REPEAT 0: 500 times in the preview, without end on the brick
};

struct PlotterDifference {
  DifferenceKind kind;
  std::int32_t line;      // the program line of the record, counted from 1
  std::int16_t argument;  // as "Download" sends it

  friend bool operator==(const PlotterDifference&, const PlotterDifference&) = default;
};

// The forward subroutine asks for argument × argument as a 16-bit variable and ends the move
// once the whole millimetres travelled, squared, reach it: this many millimetres, in the
// heading's direction whatever the argument's sign, and none when the square reads 0 or less.
std::int32_t PlotterForwardMm(std::int16_t argument);

// The differences of the last Test's records 1 to CommandCount, in the order of the program,
// one record giving up to two.
std::vector<PlotterDifference> FindPlotterDifferences(const FrontEnd& front);

// The warning as the user reads it, naming the line.
Phrase DifferenceText(const PlotterDifference& difference);

}  // namespace zevo
