// SPDX-License-Identifier: GPL-3.0-or-later
// The two-axis pen plotter wired to the virtual brick: motor 0 drives the carriage north-south,
// motor 2 east-west, motor 1 lifts the pen; inputs 0 and 2 count the travel, input 1 carries both
// home switches. Home is the corner where both switches close.
#pragma once

#include <array>
#include <vector>

#include "simulator/BrickPlant.h"
#include "simulator/PlotterDescription.h"

namespace zevo {

// A place of the pen point, in millimetres east and north of home, and whether the pen marks the
// paper from there on.
struct TracePoint {
  double eastMm;
  double northMm;
  bool penDown;
  SimTime time;
};

class PlotterModel : public BrickPlant {
 public:
  explicit PlotterModel(PlotterDescription description = {});

  void AdvanceTo(SimTime now) override;
  void SetMotor(int motor, const MotorOutput& output, SimTime now) override;
  int RawReading(int sensor, SimTime now) override;
  int RotationCount(int sensor, SimTime now) override;

  const PlotterDescription& Description() const { return description_; }
  double EastMm() const { return axes_[kEast].position; }
  double NorthMm() const { return axes_[kNorth].position; }
  // 0 with the pen lifted fully, 1 lowered fully.
  double PenLift() const { return penLift_; }
  // The pen marks the paper while its lift is fully lowered and not moving up.
  bool PenDown() const;
  // The pen point's path from power-on to now: a point wherever its movement changed.
  std::vector<TracePoint> Trace() const;
  // Length of the path drawn with the pen down.
  double PenDownMm() const;
  // Power-on: the carriage at its start place, pen up, motors off, the clock and the trace
  // starting afresh.
  void PowerOn();
  // Sets the carriage down at a place, as a hand would (stops included).
  void PlaceCarriage(double eastMm, double northMm);

 private:
  static constexpr std::size_t kNorth = 0;  // motor 0, input 0
  static constexpr std::size_t kEast = 1;   // motor 2, input 2
  struct Axis {
    double position;
    double lowest;
    double highest;
  };

  double AxisSpeed(std::size_t axis) const;
  double PenSpeed() const;
  double TimeToNextEvent() const;
  void Move(double seconds);
  void Record();

  PlotterDescription description_;
  std::array<Axis, 2> axes_;
  double penLift_ = 0.0;
  std::array<MotorOutput, 3> motors_{};
  SimTime now_{0};
  std::vector<TracePoint> trace_;
};

}  // namespace zevo
