// SPDX-License-Identifier: GPL-3.0-or-later
// The travel area of the resident program's guards, and the first place where a path leaves it.
#include "workbench/TravelLimits.h"

#include <gtest/gtest.h>

namespace zevo {
namespace {

// In millimetres the area reaches from about -1.07 to 121.43 north and 135.71 east, so a path may
// go slightly past the origin to the south or west.
TEST(TravelLimits, AreTheGuardsOfTheTravelLimitTaskInMillimetres) {
  const TravelLimits limits = TravelLimits::OfPlotterProgram();
  EXPECT_DOUBLE_EQ(limits.SouthMm(), -15.0 / 14);
  EXPECT_DOUBLE_EQ(limits.NorthMm(), 1700.0 / 14);
  EXPECT_DOUBLE_EQ(limits.WestMm(), -15.0 / 14);
  EXPECT_DOUBLE_EQ(limits.EastMm(), 1900.0 / 14);
}

// The pen-up stroke from the origin comes first, so the line under test is stroke 1, the index the
// exits are checked against.
PaperPath Line(PaperPoint from, PaperPoint to) {
  return PaperPath({{{0, 0}, from, false}, {from, to, true}}, {});
}

TEST(TravelLimits, FindWhereAPathFirstLeavesTheArea) {
  struct Case {
    const char* name;
    PaperPath path;
    int sensor;
    PaperPoint at;
  };
  const double north = 1700.0 / 14;
  const double east = 1900.0 / 14;
  const double home = -15.0 / 14;
  // Sensor 0 goes with the north and south limits, 2 with east and west. In the corner case the
  // east limit is met after 35.71 of 100 mm east, at about 110.71 mm north, still below the north
  // limit of 121.43.
  const Case cases[] = {
      {"north", Line({10, 10}, {10, 200}), 0, {10, north}},
      {"east", Line({10, 10}, {200, 10}), 2, {east, 10}},
      {"west", Line({10, 10}, {-10, 10}), 2, {home, 10}},
      {"south", Line({10, 10}, {10, -10}), 0, {10, home}},
      // Across the north-east corner, the east limit comes first on the way.
      {"corner", Line({100, 100}, {200, 130}), 2, {east, 100 + 30 * (east - 100) / 100}},
  };
  const TravelLimits limits = TravelLimits::OfPlotterProgram();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto exit = limits.FirstExit(c.path);
    ASSERT_TRUE(exit.has_value());
    EXPECT_EQ(exit->stroke, 1u);
    EXPECT_EQ(exit->sensor, c.sensor);
    EXPECT_NEAR(exit->at.eastMm, c.at.eastMm, 1e-9);
    EXPECT_NEAR(exit->at.northMm, c.at.northMm, 1e-9);
  }
}

// The limits themselves count as inside: lines run along the north, west and east extremes without
// an exit, and a path without strokes has none either.
TEST(TravelLimits, APathOnTheEdgesStaysInside) {
  const double north = 1700.0 / 14;
  const double east = 1900.0 / 14;
  const TravelLimits limits = TravelLimits::OfPlotterProgram();
  EXPECT_FALSE(limits.FirstExit(Line({0, north}, {east, north})).has_value());
  EXPECT_FALSE(limits.FirstExit(Line({-15.0 / 14, 0}, {-15.0 / 14, north})).has_value());
  EXPECT_FALSE(limits.FirstExit(PaperPath()).has_value());
}

}  // namespace
}  // namespace zevo
