// SPDX-License-Identifier: GPL-3.0-or-later
// FORWARD's move of the turtle along its heading, at the turtle precision.
#pragma once

#include <cstdint>

#include "preview/TurtleReal.h"
#include "preview/TurtleState.h"

namespace zevo {

// The heading as an angle in radians: (Heading × π) × (1/180) in extended precision, with π and
// 1/180 the extended values nearest to them.
long double HeadingAngle(TurtleReal heading);

// TurtleX := TurtleX + pixels × sin(a); TurtleY := TurtleY − pixels × cos(a), with a the heading's
// angle and the extended-precision sine and cosine. Gives the same turtle as MoveForwardDirectly
// without computing the sine and the cosine on almost every move.
void MoveForward(TurtleState& turtle, std::int32_t pixels);

// The same move with the sine and the cosine computed afresh.
void MoveForwardDirectly(TurtleState& turtle, std::int32_t pixels);

}  // namespace zevo
