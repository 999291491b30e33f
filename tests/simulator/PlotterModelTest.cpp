// SPDX-License-Identifier: GPL-3.0-or-later
// The plotter model: axis speeds, rotation counts, the home switches on one input, the pen
// stroke, the mechanical stops, and the trace of the pen point.
#include "simulator/PlotterModel.h"

#include <gtest/gtest.h>

namespace zevo::test {
namespace {

using namespace std::chrono_literals;

// Drives the plotter model by hand, with motor outputs at times the tests choose and no brick
// program between, and checks where the carriage and the pen end up. Running makes an output that
// is switched on, at full power unless told otherwise, while an empty output switches a motor off.
// Times count from the model's start and only go forward within a test. Setting a motor or taking
// a reading at a time first moves the model on to that time.
MotorOutput Running(bool forward, int power = 7) {
  return {true, forward, power};
}

TEST(PlotterModel, StartsInsideTheAreaWithThePenUp) {
  const PlotterModel plotter;
  EXPECT_GT(plotter.EastMm(), 0);
  EXPECT_LT(plotter.EastMm(), plotter.Description().eastTravelMm);
  EXPECT_GT(plotter.NorthMm(), 0);
  EXPECT_LT(plotter.NorthMm(), plotter.Description().northTravelMm);
  EXPECT_FALSE(plotter.PenDown());
  EXPECT_EQ(plotter.PenLift(), 0.0);
}

TEST(PlotterModel, MotorZeroDrivesNorthAndMotorTwoEastAtASpeedProportionalToPower) {
  PlotterModel plotter;
  plotter.SetMotor(0, Running(true), 0s);
  plotter.SetMotor(2, Running(false, 3), 0s);
  plotter.AdvanceTo(2s);
  const PlotterDescription d;
  EXPECT_NEAR(plotter.NorthMm(), d.startNorthMm + 2 * d.fullSpeedMmPerSecond, 1e-9);
  // Power levels start at 0, so level 3 is the fourth of eight and gives 4/8 of the full speed:
  // half the way motor 0 covers in the same 2 s.
  EXPECT_NEAR(plotter.EastMm(), d.startEastMm - 2 * d.fullSpeedMmPerSecond * 4 / 8, 1e-9);
}

TEST(PlotterModel, RotationCountsFourteenPerMillimetreDownwardWhenForward) {
  PlotterModel plotter;
  const int north = plotter.RotationCount(0, 0s);
  const int east = plotter.RotationCount(2, 0s);
  plotter.SetMotor(0, Running(true), 0s);
  plotter.SetMotor(2, Running(false), 0s);
  // A second at 10 mm/s is 10 mm, and 10 * 14 counts make 140.
  EXPECT_EQ(plotter.RotationCount(0, 1s) - north, -140);
  EXPECT_EQ(plotter.RotationCount(2, 1s) - east, 140);
}

TEST(PlotterModel, BothHomeSwitchesShareInputOne) {
  PlotterModel plotter;
  struct Case {
    double east;
    double north;
    int raw;
  };
  // A switch is closed at 0 and below and open again at 0.01 mm. Each of the four combinations has
  // a reading of its own on the one input.
  for (const Case& c : {Case{10, 10, 1020}, Case{10, 0, 920}, Case{0, 10, 840}, Case{-1, -1, 780},
                        Case{0.01, 0.01, 1020}}) {
    plotter.PlaceCarriage(c.east, c.north);
    EXPECT_EQ(plotter.RawReading(1, 0s), c.raw) << c.east << " " << c.north;
  }
}

TEST(PlotterModel, TheAxesStopAFewMillimetresPastHomeAndTheTravelRange) {
  PlotterModel plotter;
  const PlotterDescription d;
  plotter.SetMotor(0, Running(false), 0s);
  plotter.SetMotor(2, Running(true), 0s);
  plotter.AdvanceTo(60s);
  EXPECT_EQ(plotter.NorthMm(), -d.stopMarginMm);
  EXPECT_EQ(plotter.EastMm(), d.eastTravelMm + d.stopMarginMm);
}

TEST(PlotterModel, ThePenLiftTakesItsStrokeTimeAndMarksOnlyFullyLowered) {
  PlotterModel plotter;
  plotter.SetMotor(1, Running(true), 0s);
  plotter.AdvanceTo(1400ms);
  EXPECT_FALSE(plotter.PenDown());
  plotter.AdvanceTo(1500ms);
  EXPECT_TRUE(plotter.PenDown());
  plotter.SetMotor(1, {}, 2s);
  EXPECT_TRUE(plotter.PenDown());
  plotter.SetMotor(1, Running(false), 3s);
  EXPECT_FALSE(plotter.PenDown());  // leaving the paper as soon as it moves up
  plotter.AdvanceTo(4500ms);
  EXPECT_EQ(plotter.PenLift(), 0.0);
}

TEST(PlotterModel, TheTraceHasAPointAtEveryChangeAndMeasuresThePenDownPath) {
  PlotterModel plotter;
  plotter.PlaceCarriage(0, 0);
  plotter.SetMotor(1, Running(true), 0s);
  plotter.SetMotor(1, {}, 2s);
  plotter.SetMotor(0, Running(true), 2s);
  plotter.SetMotor(0, {}, 3s);
  plotter.SetMotor(2, Running(true), 3s);
  plotter.AdvanceTo(3500ms);
  const std::vector<TracePoint> trace = plotter.Trace();
  ASSERT_GE(trace.size(), 4u);
  // The last three points are the pen motor's stop at 2 s, the end of the 10 mm north at 3 s, and
  // the place at 3.5 s, 5 mm east: 15 mm in all.
  EXPECT_TRUE(trace[trace.size() - 3].penDown);
  EXPECT_EQ(trace[trace.size() - 2].northMm, 10.0);
  EXPECT_EQ(trace.back().eastMm, 5.0);
  EXPECT_NEAR(plotter.PenDownMm(), 15.0, 1e-9);
}

}  // namespace
}  // namespace zevo::test
