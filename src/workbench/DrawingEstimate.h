// SPDX-License-Identifier: GPL-3.0-or-later
// How long the plotter takes for a preview's path: homing from where the carriage stands, then
// every move and pen change of the drawing task, at the speeds the resident program gives them.
// It reads the path's totals, so it covers every move however many the path kept as strokes.
#pragma once

#include "workbench/PaperPath.h"

namespace zevo {

// The times the resident plotter program spends besides travelling, in seconds. The waits are
// the program's own; the starts of a homing and of a move add the work of the brick's tasks
// before the motors run, measured on the virtual brick.
struct PlotterTimes {
  double homingStart = 0.6;  // switch task started, wait 30, homing tasks started
  double moveStart = 0.45;   // slope lookup, wait 30, pulse tasks started
  double penUp = 2.1;        // wait 210 with the pen lift running
  double penDown = 2.0;      // wait 200
};

class DrawingEstimate {
 public:
  // speedMmPerSecond: an axis motor's speed while it runs; carriage: where it stands before the
  // Run, in millimetres from home.
  DrawingEstimate(const PaperPath& path, PaperPoint carriage, double speedMmPerSecond,
                  PlotterTimes times = {});

  double TotalSeconds() const { return total_; }
  // The time left after elapsed seconds of the run; 0 once the estimate is used up.
  double RemainingSeconds(double elapsed) const;
  // The share of the drawing done after elapsed seconds, 0 to 1.
  double Fraction(double elapsed) const;

  // Carriage speed along a move of the drawing task: the pulse tasks run the two axis motors in
  // the slope table's ratio for the angle of the move off the nearer motor axis.
  static double MoveSpeed(PaperPoint from, PaperPoint to, double speedMmPerSecond);
  // The same for a move at the angle off the nearer axis, 0 to 45 whole degrees.
  static double SpeedAtAngle(int angle, double speedMmPerSecond);

 private:
  double total_ = 0.0;
};

}  // namespace zevo
