// SPDX-License-Identifier: GPL-3.0-or-later
// Ticks of fixed simulated length keep the run deterministic: the picture after n ticks does
// not depend on how busy the computer is.
#include "workbench/BrickDriver.h"

#include <algorithm>

#include "plotter/ResidentLayout.h"

namespace zevo {

void BrickDriver::Run(const PaperPath& preview) {
  const PlotterModel& plotter = simulated_.Plotter();
  estimate_.emplace(preview, PaperPoint{plotter.EastMm(), plotter.NorthMm()},
                    plotter.Description().fullSpeedMmPerSecond);
  runStart_ = simulated_.Brick().Now();
  stopAllsAtRun_ = simulated_.Brick().StopAlls().size();
  simulated_.Brick().Run();
}

void BrickDriver::Stop() {
  simulated_.Brick().Stop();
}

void BrickDriver::Reset() {
  simulated_.PowerOn();
  runStart_ = SimTime{0};
  stopAllsAtRun_ = 0;
  estimate_.reset();
}

SimTime BrickDriver::TickBudget(SimulationSpeed speed) {
  switch (speed) {
    case SimulationSpeed::RealTime:
      return kTickInterval;
    case SimulationSpeed::Times10:
      return 10 * SimTime(kTickInterval);
    case SimulationSpeed::Times100:
      return 100 * SimTime(kTickInterval);
    case SimulationSpeed::AsFastAsPossible:
      break;
  }
  return SimTime{0};
}

bool BrickDriver::Drawing() const {
  const auto& tasks = simulated_.Brick().Tasks();
  return tasks[resident::kStartUpTask].running || tasks[resident::kDrawingTask].running;
}

bool BrickDriver::MotorsOff() const {
  const auto& motors = simulated_.Brick().Motors();
  return std::none_of(motors.begin(), motors.end(),
                      [](const MotorOutput& motor) { return motor.on; });
}

SimTime BrickDriver::Tick(SimulationSpeed speed) {
  VirtualBrick& brick = simulated_.Brick();
  const SimTime before = brick.Now();
  if (!Drawing()) speed = SimulationSpeed::RealTime;
  if (speed != SimulationSpeed::AsFastAsPossible) {
    brick.Advance(TickBudget(speed));
    return brick.Now() - before;
  }
  const auto wallEnd = std::chrono::steady_clock::now() + kFastTickWallTime;
  while (Drawing() && std::chrono::steady_clock::now() < wallEnd) brick.Advance(kFastSlice);
  return brick.Now() - before;
}

// The travel-limit task never ends by itself: the drawing is done when nothing moves any more.
RunEnd BrickDriver::RunToEnd(SimTime limit) {
  VirtualBrick& brick = simulated_.Brick();
  bool still = false;  // the drawing has ended and every motor is off, since stillSince
  SimTime stillSince{0};
  while (brick.Now() - runStart_ < limit) {
    if (!brick.AnyTaskRunning()) return RunEnd::AllTasksEnded;
    if (Drawing() || !MotorsOff()) {
      still = false;
    } else if (!still) {
      still = true;
      stillSince = brick.Now();
    }
    if (still && brick.Now() - stillSince >= kMotorsOffAtEnd) return RunEnd::DrawingDone;
    brick.Advance(kRunStep);
  }
  return brick.AnyTaskRunning() ? RunEnd::TimeLimit : RunEnd::AllTasksEnded;
}

double BrickDriver::SecondsSinceRun() const {
  return std::chrono::duration<double>(simulated_.Brick().Now() - runStart_).count();
}

BrickActivity BrickDriver::Activity() const {
  const VirtualBrick& brick = simulated_.Brick();
  if (brick.AnyTaskRunning()) return BrickActivity::Running;
  if (brick.StopAlls().size() > stopAllsAtRun_) return BrickActivity::Halted;
  return BrickActivity::Idle;
}

// A counter reads minus the count per millimetre of travel from home, less its reading at the
// last clearing.
PaperPoint BrickDriver::DrawingStart(const VirtualBrick& brick, const PlotterDescription& plotter) {
  const double perMm = plotter.countsPerMm;
  const auto& sensors = brick.Sensors();
  return {-sensors[2].countOffset / perMm, -sensors[0].countOffset / perMm};
}

}  // namespace zevo
