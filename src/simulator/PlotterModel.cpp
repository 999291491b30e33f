// SPDX-License-Identifier: GPL-3.0-or-later
// Movement between changes is straight and at constant speed, so the model advances from one
// change (a motor switched, an axis reaching its stop, the pen reaching the paper) to the next.
#include "simulator/PlotterModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zevo {
namespace {

constexpr int kPenMotor = 1;
constexpr int kRotationRawReading = 1023;
constexpr double kNever = std::numeric_limits<double>::infinity();
// Closer to a bound than this is at the bound (the steps are whole microseconds).
constexpr double kAtBound = 1e-9;

double Seconds(SimTime time) {
  return std::chrono::duration<double>(time).count();
}

double PowerFactor(const MotorOutput& output) {
  return (output.power + 1) / 8.0;
}

// A value moved at speed for seconds, stopped at its bounds and landing exactly on them.
double Moved(double value, double speed, double seconds, double lowest, double highest) {
  const double moved = value + speed * seconds;
  if (moved >= highest - kAtBound) return highest;
  if (moved <= lowest + kAtBound) return lowest;
  return moved;
}

// The time until a value moving at speed from position reaches the bound it moves towards.
double TimeToBound(double position, double speed, double lowest, double highest) {
  if (speed > 0 && position < highest) return (highest - position) / speed;
  if (speed < 0 && position > lowest) return (lowest - position) / speed;
  return kNever;
}

}  // namespace

PlotterModel::PlotterModel(PlotterDescription description)
    : description_(description),
      axes_{{{description.startNorthMm, -description.stopMarginMm,
              description.northTravelMm + description.stopMarginMm},
             {description.startEastMm, -description.stopMarginMm,
              description.eastTravelMm + description.stopMarginMm}}} {
  Record();
}

bool PlotterModel::PenDown() const {
  const MotorOutput& pen = motors_[kPenMotor];
  return penLift_ >= 1.0 && !(pen.on && !pen.forward);
}

double PlotterModel::AxisSpeed(std::size_t axis) const {
  const MotorOutput& motor = motors_[axis == kNorth ? 0 : 2];
  if (!motor.on) return 0.0;
  const double speed = description_.fullSpeedMmPerSecond * PowerFactor(motor);
  return motor.forward ? speed : -speed;
}

double PlotterModel::PenSpeed() const {
  const MotorOutput& pen = motors_[kPenMotor];
  if (!pen.on) return 0.0;
  const double speed = PowerFactor(pen) / description_.penStrokeSeconds;
  return pen.forward ? speed : -speed;
}

double PlotterModel::TimeToNextEvent() const {
  double next = TimeToBound(penLift_, PenSpeed(), 0.0, 1.0);
  for (std::size_t axis = 0; axis < axes_.size(); ++axis) {
    next = std::min(next, TimeToBound(axes_[axis].position, AxisSpeed(axis), axes_[axis].lowest,
                                      axes_[axis].highest));
  }
  return next;
}

void PlotterModel::Move(double seconds) {
  for (std::size_t axis = 0; axis < axes_.size(); ++axis) {
    Axis& a = axes_[axis];
    const double speed = AxisSpeed(axis);
    if (speed != 0.0) a.position = Moved(a.position, speed, seconds, a.lowest, a.highest);
  }
  const double penSpeed = PenSpeed();
  if (penSpeed != 0.0) penLift_ = Moved(penLift_, penSpeed, seconds, 0.0, 1.0);
}

void PlotterModel::AdvanceTo(SimTime now) {
  while (now_ < now) {
    const double remaining = Seconds(now - now_);
    const double next = TimeToNextEvent();
    if (next >= remaining) {
      Move(remaining);
      now_ = now;
      return;
    }
    // Land exactly on the bound so the next step sees the axis or the pen stopped there.
    const SimTime step =
        std::max(SimTime{1}, std::chrono::ceil<SimTime>(std::chrono::duration<double>(next)));
    Move(Seconds(std::min(step, now - now_)));
    now_ += std::min(step, now - now_);
    Record();
  }
}

void PlotterModel::SetMotor(int motor, const MotorOutput& output, SimTime now) {
  AdvanceTo(now);
  motors_[static_cast<std::size_t>(motor)] = output;
  Record();
}

int PlotterModel::RawReading(int sensor, SimTime now) {
  if (sensor != 1) return kRotationRawReading;
  AdvanceTo(now);
  const bool north = axes_[kNorth].position <= 0.0;
  const bool east = axes_[kEast].position <= 0.0;
  if (north && east) return description_.rawBothSwitches;
  if (north) return description_.rawNorthSwitch;
  if (east) return description_.rawEastSwitch;
  return description_.rawNoSwitch;
}

int PlotterModel::RotationCount(int sensor, SimTime now) {
  if (sensor == 1) return 0;
  AdvanceTo(now);
  const double position = axes_[sensor == 0 ? kNorth : kEast].position;
  // Counting down while the motor runs forward, away from home.
  return -static_cast<int>(std::floor(position * description_.countsPerMm));
}

void PlotterModel::PowerOn() {
  *this = PlotterModel(description_);
}

void PlotterModel::PlaceCarriage(double eastMm, double northMm) {
  axes_[kEast].position = std::clamp(eastMm, axes_[kEast].lowest, axes_[kEast].highest);
  axes_[kNorth].position = std::clamp(northMm, axes_[kNorth].lowest, axes_[kNorth].highest);
  Record();
}

void PlotterModel::Record() {
  const TracePoint point{EastMm(), NorthMm(), PenDown(), now_};
  if (!trace_.empty()) {
    const TracePoint& last = trace_.back();
    if (last.eastMm == point.eastMm && last.northMm == point.northMm &&
        last.penDown == point.penDown) {
      return;
    }
  }
  trace_.push_back(point);
}

std::vector<TracePoint> PlotterModel::Trace() const {
  std::vector<TracePoint> trace = trace_;
  const TracePoint now{EastMm(), NorthMm(), PenDown(), now_};
  if (trace.back().eastMm != now.eastMm || trace.back().northMm != now.northMm) {
    trace.push_back(now);
  }
  return trace;
}

double PlotterModel::PenDownMm() const {
  const std::vector<TracePoint> trace = Trace();
  double length = 0.0;
  for (std::size_t i = 1; i < trace.size(); ++i) {
    if (!trace[i - 1].penDown) continue;
    length +=
        std::hypot(trace[i].eastMm - trace[i - 1].eastMm, trace[i].northMm - trace[i - 1].northMm);
  }
  return length;
}

}  // namespace zevo
