// What the virtual brick's window does to the brick: its Run and Stop buttons, the power-on
// Reset, and the advance of simulated time, one timer tick at a time at the chosen speed.
#pragma once

#include <chrono>
#include <cstddef>

#include "simulator/SimulatedBrick.h"

namespace zevo {

enum class SimulationSpeed { RealTime, Times10, Times100, AsFastAsPossible };

// Idle: nothing runs and nothing has halted it since the last Run. Halted: a stop-all ended
// the run (the travel-limit guard's safety stop, or "Stop").
enum class BrickActivity { Idle, Running, Halted };

class BrickDriver {
 public:
  // The interval of the window's timer: one tick of simulated time per interval.
  static constexpr std::chrono::milliseconds kTickInterval{40};
  // As fast as possible: slices of this much simulated time until the tick's share of the
  // event loop is used, so the window stays responsive.
  static constexpr SimTime kFastSlice{std::chrono::milliseconds(500)};
  static constexpr std::chrono::milliseconds kFastTickWallTime{25};

  explicit BrickDriver(SimulatedBrick& simulated) : simulated_(simulated) {}

  void Run();
  void Stop();
  void Reset();
  // Advances the brick by one tick at the speed while it draws, in real time otherwise (the
  // travel-limit task still guarding, or the brick idle: its clock runs on); returns the
  // simulated time advanced.
  SimTime Tick(SimulationSpeed speed);
  // The simulated time one tick advances at a fixed speed; nothing for AsFastAsPossible, whose
  // tick lasts a share of wall-clock time instead.
  static SimTime TickBudget(SimulationSpeed speed);

  BrickActivity Activity() const;
  bool Running() const { return simulated_.Brick().AnyTaskRunning(); }
  // The start-up task (homing) or the drawing task runs.
  bool Drawing() const;
  // The simulated time of the last Run.
  SimTime RunStart() const { return runStart_; }

 private:
  SimulatedBrick& simulated_;
  SimTime runStart_{0};
  std::size_t stopAllsAtRun_ = 0;
};

}  // namespace zevo
