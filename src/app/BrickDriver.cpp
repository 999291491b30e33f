// Ticks of fixed simulated length keep the run deterministic: the picture after n ticks does
// not depend on how busy the computer is.
#include "app/BrickDriver.h"

#include <QElapsedTimer>

#include "plotter/ResidentLayout.h"

namespace zevo {

void BrickDriver::Run() {
  runStart_ = simulated_.Brick().Now();
  // Taken before the brick starts, so a stop-all during this run exceeds the count: with 2 already
  // listed, a third lets Activity report Halted.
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
}

SimTime BrickDriver::TickBudget(SimulationSpeed speed) {
  switch (speed) {
    case SimulationSpeed::RealTime:
      return kTickInterval;
    case SimulationSpeed::Times10:
      // 10 × 40 ms gives 400 ms of simulated time per tick.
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

SimTime BrickDriver::Tick(SimulationSpeed speed) {
  VirtualBrick& brick = simulated_.Brick();
  const SimTime before = brick.Now();
  // With no drawing left, the loop below would not advance at all and the clock would stand still;
  // real time moves it on by 40 ms.
  if (!Drawing()) speed = SimulationSpeed::RealTime;
  if (speed != SimulationSpeed::AsFastAsPossible) {
    brick.Advance(TickBudget(speed));
    return brick.Now() - before;
  }
  QElapsedTimer wall;
  wall.start();
  // Both conditions are checked only between slices, so a tick can run up to 500 ms of simulated
  // time past the drawing's end.
  while (Drawing() && wall.elapsed() < kFastTickWallTime.count()) {
    brick.Advance(kFastSlice);
  }
  return brick.Now() - before;
}

BrickActivity BrickDriver::Activity() const {
  const VirtualBrick& brick = simulated_.Brick();
  // Tested first, so a stop-all counts as Halted only once no task runs.
  if (brick.AnyTaskRunning()) return BrickActivity::Running;
  if (brick.StopAlls().size() > stopAllsAtRun_) return BrickActivity::Halted;
  return BrickActivity::Idle;
}

}  // namespace zevo
