// SPDX-License-Identifier: GPL-3.0-or-later
// The plotter's travel area as the resident plotter program guards it, and where a preview's
// path would leave it: the place where the brick would make its safety stop.
#pragma once

#include <optional>

#include "workbench/PaperPath.h"

namespace zevo {

// The allowed readings of one rotation counter, zero at home, counting down away from home.
struct CounterRange {
  int sensor = 0;
  int lowest = 0;
  int highest = 0;
};

struct TravelExit {
  std::size_t stroke;  // the stroke of the path that crosses the limit
  PaperPoint at;       // where it crosses
  int sensor;          // the counter whose guard stops the brick
};

class TravelLimits {
 public:
  // The ranges of the guards in the travel-limit task of the resident plotter program, with its
  // counts per unit (one unit of FORWARD is one millimetre).
  static TravelLimits OfPlotterProgram();

  TravelLimits(CounterRange north, CounterRange east, int countsPerMm)
      : north_(north), east_(east), countsPerMm_(countsPerMm) {}

  // The part of the paper inside the guards' ranges, in millimetres from home.
  double SouthMm() const { return -north_.highest / double(countsPerMm_); }
  double NorthMm() const { return -north_.lowest / double(countsPerMm_); }
  double WestMm() const { return -east_.highest / double(countsPerMm_); }
  double EastMm() const { return -east_.lowest / double(countsPerMm_); }
  bool Inside(PaperPoint point) const;
  // The first place where the path, followed from its start, leaves the area; the guards are
  // tested north counter first, as the travel-limit task tests them. Exact while the path kept
  // every stroke; of a path with unkept moves it checks the kept strokes only.
  std::optional<TravelExit> FirstExit(const PaperPath& path) const;

 private:
  CounterRange north_;  // sensor 0, motor 0
  CounterRange east_;   // sensor 2, motor 2
  int countsPerMm_;
};

}  // namespace zevo
