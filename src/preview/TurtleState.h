// SPDX-License-Identifier: GPL-3.0-or-later
// The turtle and the scale of the drawing surface, under the names the drawing is described in.
#pragma once

#include <cstdint>

#include "preview/TurtleReal.h"

namespace zevo {

struct TurtleState {
  std::int32_t GridCount = 10;    // grid columns across the drawing area
  std::int32_t GridStep = 0;      // side of one grid cell in pixels
  std::int32_t ScaleDivisor = 1;  // divides every length; the "1 cm" label shows only while 1
  std::int32_t StartX = 4;        // the turtle's start position
  std::int32_t StartY = 0;
  TurtleReal Heading;  // degrees, 0 up, clockwise; never reduced to 0..360
  TurtleReal TurtleX;  // bitmap pixels, with fractions kept between moves
  TurtleReal TurtleY;
  bool PenUp = true;  // FORWARD draws grey while lifted, navy while down
};

}  // namespace zevo
