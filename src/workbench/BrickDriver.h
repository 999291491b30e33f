// SPDX-License-Identifier: GPL-3.0-or-later
// The brick session behind the virtual brick's window and zevoc simulate: the brick's Run and
// Stop buttons, the power-on Reset, the advance of simulated time (a timer tick at a chosen
// speed, or straight to the drawing's end), where the drawing starts and the estimate of its time.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>

#include "workbench/BrickStation.h"
#include "workbench/DrawingEstimate.h"
#include "workbench/PaperPath.h"

namespace zevo {

enum class SimulationSpeed { RealTime, Times10, Times100, AsFastAsPossible };

// Idle: nothing runs and nothing has halted it since the last Run. Halted: a stop-all ended
// the run (the travel-limit guard's safety stop, or "Stop").
enum class BrickActivity { Idle, Running, Halted };

// How a run to the end stopped: the drawing task had ended and every motor had been off for a
// second; every task had ended; the time limit came first.
enum class RunEnd { DrawingDone, AllTasksEnded, TimeLimit };

class BrickDriver {
 public:
  // The interval of the window's timer: one tick of simulated time per interval.
  static constexpr std::chrono::milliseconds kTickInterval{40};
  // As fast as possible: slices of this much simulated time until the tick's share of the
  // event loop is used, so the window stays responsive.
  static constexpr SimTime kFastSlice{std::chrono::milliseconds(500)};
  static constexpr std::chrono::milliseconds kFastTickWallTime{25};
  // A run to the end advances in steps of this much simulated time.
  static constexpr SimTime kRunStep{std::chrono::milliseconds(1)};
  // Once the drawing task has ended, the motors stay off this long before the drawing is done.
  static constexpr SimTime kMotorsOffAtEnd{std::chrono::seconds(1)};

  explicit BrickDriver(BrickStation& simulated) : simulated_(simulated) {}

  // The Run button, with the estimate of the preview's path from where the carriage stands.
  void Run(const PaperPath& preview);
  void Stop();
  void Reset();
  // Advances the brick by one tick at the speed while it draws, in real time otherwise (the
  // travel-limit task still guarding, or the brick idle: its clock runs on); returns the
  // simulated time advanced.
  SimTime Tick(SimulationSpeed speed);
  // Advances the brick from the Run until the run ends or limit has passed since the Run.
  RunEnd RunToEnd(SimTime limit);
  // The simulated time one tick advances at a fixed speed; nothing for AsFastAsPossible, whose
  // tick lasts a share of wall-clock time instead.
  static SimTime TickBudget(SimulationSpeed speed);

  BrickActivity Activity() const;
  bool Running() const { return simulated_.Brick().AnyTaskRunning(); }
  // The start-up task (homing) or the drawing task runs.
  bool Drawing() const;
  // The simulated time of the last Run.
  SimTime RunStart() const { return runStart_; }
  // Simulated seconds since the last Run.
  double SecondsSinceRun() const;
  // The estimate of the last Run; none after a Reset.
  const std::optional<DrawingEstimate>& Estimate() const { return estimate_; }
  // Where the rotation counters of the brick driving the plotter read zero, in millimetres from
  // home: where the start-up task cleared them, so where the drawing task begins.
  static PaperPoint DrawingStart(const VirtualBrick& brick, const PlotterDescription& plotter);

 private:
  bool MotorsOff() const;

  BrickStation& simulated_;
  SimTime runStart_{0};
  std::size_t stopAllsAtRun_ = 0;
  std::optional<DrawingEstimate> estimate_;
};

}  // namespace zevo
