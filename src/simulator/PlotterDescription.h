// SPDX-License-Identifier: GPL-3.0-or-later
// The constants of the two-axis pen plotter model, with their defaults.
#pragma once

namespace zevo {

// The brick that drives the plotter runs one byte-code instruction every 500 µs
// (BrickDescription::instructionTime), its tasks taking turns after each one. No document of the
// brick gives that figure: it is this model's own, a round value of the order that a byte-code
// interpreter on such a brick reaches (about two thousand instructions a second). The speed ratio
// of a slanted move follows from counts of the pulse tasks' instructions whatever one takes; the
// figure sets how long a drawing takes and how far an axis runs on past its distance before the
// distance task and the forward subroutine see it (0.5 to 1 mm at full speed).
struct PlotterDescription {
  // Carriage speed of an axis motor at power 7; power p runs at (p + 1) / 8 of it.
  double fullSpeedMmPerSecond = 10.0;
  // Counts of the rotation sensors (inputs 0 and 2) per millimetre of travel.
  double countsPerMm = 14.0;
  // Time the pen lift (motor 1) takes for its full stroke at power 7.
  double penStrokeSeconds = 1.5;
  // Travel ranges from home, north (motor 0) and east (motor 2): those of the travel-limit guards.
  double northTravelMm = 1700.0 / 14.0;
  double eastTravelMm = 1900.0 / 14.0;
  // The mechanical stops stand this far behind home and past the travel ranges.
  double stopMarginMm = 4.0;
  // Where the carriage stands at power-on, east and north of home; the pen is up.
  double startEastMm = 47.0;
  double startNorthMm = 33.0;
  // Raw readings of input 1, which both home switches are wired to.
  int rawNoSwitch = 1020;
  int rawNorthSwitch = 920;  // motor 0's switch closed
  int rawEastSwitch = 840;   // motor 2's switch closed
  int rawBothSwitches = 780;
};

}  // namespace zevo
