// SPDX-License-Identifier: GPL-3.0-or-later
// The time a plot takes, from the preview's path: homing, moves at the slope table's speeds, and
// the pen's waits.
#include "workbench/DrawingEstimate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zevo {
namespace {

TEST(DrawingEstimate, MovesAtTheSpeedThePulseTasksGive) {
  struct Case {
    const char* name;
    PaperPoint to;
    double speed;
  };
  const Case cases[] = {
      {"north: motor 0 alone", {0, 10}, 10.0},
      {"west: motor 2 alone", {-10, 0}, 10.0},
      {"45 degrees: both without pause", {10, 10}, 10.0 * std::numbers::sqrt2},
      // 10 degrees off north: motor 0 on for 6 passes of 7, motor 2 for 1.
      {"10 degrees",
       {std::sin(10 * std::numbers::pi / 180), std::cos(10 * std::numbers::pi / 180)},
       10.0 * std::hypot(1.0, 6.0) / 7},
      // 80 degrees is 10 off the east axis: the same pair, exchanged.
      {"80 degrees",
       {std::cos(10 * std::numbers::pi / 180), std::sin(10 * std::numbers::pi / 180)},
       10.0 * std::hypot(1.0, 6.0) / 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(DrawingEstimate::MoveSpeed({0, 0}, c.to, 10.0), c.speed, 1e-9);
  }
}

TEST(DrawingEstimate, AddsHomingMovesAndPenChanges) {
  const PlotterTimes times;
  const PaperPath path({{{0, 0}, {0, 50}, true}, {{0, 50}, {50, 50}, true}}, PenChanges{1, 1});
  const DrawingEstimate estimate(path, {30, 20}, 10.0);
  const double expected =
      times.homingStart + 3.0 + times.penDown + times.penUp + 2 * (times.moveStart + 5.0);
  EXPECT_NEAR(estimate.TotalSeconds(), expected, 1e-9);
  EXPECT_NEAR(estimate.RemainingSeconds(4.0), expected - 4.0, 1e-9);
  EXPECT_EQ(estimate.RemainingSeconds(expected + 1), 0.0);
  EXPECT_NEAR(estimate.Fraction(expected / 4), 0.25, 1e-9);
  EXPECT_EQ(estimate.Fraction(2 * expected), 1.0);
}

TEST(DrawingEstimate, AnEmptyPathIsTheHomingAlone) {
  const DrawingEstimate estimate(PaperPath(), {0, 0}, 10.0);
  EXPECT_NEAR(estimate.TotalSeconds(), PlotterTimes().homingStart, 1e-9);
}

}  // namespace
}  // namespace zevo
