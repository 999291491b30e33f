// SPDX-License-Identifier: GPL-3.0-or-later
// Tests that FORWARD's quick move agrees with the direct sine and cosine.
#include "preview/ForwardMove.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

namespace zevo {
namespace {

TurtleState TurtleAt(long double x, long double y, long double heading) {
  TurtleState turtle;
  turtle.TurtleX = TurtleReal(x);
  turtle.TurtleY = TurtleReal(y);
  turtle.Heading = TurtleReal(heading);
  return turtle;
}

void ExpectSameMove(const TurtleState& start, std::int32_t pixels) {
  TurtleState quick = start;
  TurtleState direct = start;
  MoveForward(quick, pixels);
  MoveForwardDirectly(direct, pixels);
  EXPECT_EQ(quick.TurtleX.Value(), direct.TurtleX.Value())
      << "heading " << double(start.Heading.Value()) << ", x " << double(start.TurtleX.Value())
      << ", pixels " << pixels;
  EXPECT_EQ(quick.TurtleY.Value(), direct.TurtleY.Value())
      << "heading " << double(start.Heading.Value()) << ", y " << double(start.TurtleY.Value())
      << ", pixels " << pixels;
}

// Headings where the sine or the cosine is near zero, at coordinates where the tiny product
// decides the stored value, and at the edges of the quick range.
TEST(ForwardMove, MatchesTheDirectSineAndCosineAtTheHardHeadings) {
  const long double headings[] = {
      0,          90,          180,           270,   360,    -90, -180, 1e6, -1e6, 36000000,
      2147483647, -2147483647, 2147483648.0L, 1e12L, -4e12L, 450, 30,   -30, 149,  211};
  const long double coordinates[] = {0, 4, 413, -1, 0.5L, 1e-9L, 373.162831425915844L, 1e9L};
  const std::int32_t distances[] = {1, 5, 46, -22, 150728, -150728, 1073741824};
  for (long double heading : headings) {
    for (long double coordinate : coordinates) {
      for (std::int32_t pixels : distances) {
        ExpectSameMove(TurtleAt(coordinate, coordinate, heading), pixels);
      }
    }
  }
}

TEST(ForwardMove, MatchesTheDirectSineAndCosineOnRandomPaths) {
  std::mt19937_64 random(20261222);
  std::uniform_int_distribution<std::int64_t> heading(-3000000, 3000000);
  std::uniform_int_distribution<std::int32_t> pixels(-1500, 1500);
  std::uniform_real_distribution<double> coordinate(-2000, 2000);
  for (int i = 0; i < 100000; ++i) {
    ExpectSameMove(TurtleAt(coordinate(random), coordinate(random), heading(random)),
                   pixels(random));
  }
}

// The turtle stands where the move takes it back to about zero: what is left is the rounding of
// pixels × sine (and cosine), made of their last bits, which no estimate of them gives.
TEST(ForwardMove, MatchesTheDirectSineAndCosineWhereTheMoveCancelsTheCoordinates) {
  std::mt19937_64 random(20261223);
  std::uniform_int_distribution<std::int64_t> heading(-2147483647, 2147483647);
  std::uniform_int_distribution<std::int32_t> pixels(-1073741824, 1073741824);
  std::uniform_int_distribution<int> shift(0, 30);
  for (int i = 0; i < 20000; ++i) {
    const std::int64_t whole = i % 2 == 0 ? heading(random) : heading(random) % 1000;
    const auto h = static_cast<long double>(whole);
    const std::int32_t p = pixels(random) >> shift(random);
    const long double angle = HeadingAngle(TurtleReal(h));
    ExpectSameMove(TurtleAt(-p * std::sin(angle), p * std::cos(angle), h), p);
  }
}

TEST(ForwardMove, ZeroPixelsLeaveTheTurtle) {
  TurtleState turtle = TurtleAt(4.25L, 413, 33);
  MoveForward(turtle, 0);
  EXPECT_EQ(turtle.TurtleX.Value(), 4.25L);
  EXPECT_EQ(turtle.TurtleY.Value(), 413);
}

}  // namespace
}  // namespace zevo
