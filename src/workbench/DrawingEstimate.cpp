// SPDX-License-Identifier: GPL-3.0-or-later
// The estimate adds up the stages of a run in the order the brick carries them out.
#include "workbench/DrawingEstimate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "plotter/SlopeTable.h"
#include "preview/AxisAngle.h"

namespace zevo {
namespace {

double HomingSeconds(PaperPoint carriage, double speed, const PlotterTimes& times) {
  const double farther = std::max({carriage.eastMm, carriage.northMm, 0.0});
  return times.homingStart + farther / speed;
}

double PenSeconds(const PaperPath& path, const PlotterTimes& times) {
  const PenChanges pens = path.Pens();
  return double(pens.lifts) * times.penUp + double(pens.lowers) * times.penDown;
}

// Every move starts the same way; its length takes the time of its angle's speed.
double MoveSeconds(const PaperPath& path, double speedMmPerSecond, const PlotterTimes& times) {
  double seconds = double(path.Moves()) * times.moveStart;
  const auto& lengths = path.LengthMmByAngle();
  for (std::size_t angle = 0; angle < lengths.size(); ++angle) {
    if (lengths[angle] > 0)
      seconds +=
          lengths[angle] / DrawingEstimate::SpeedAtAngle(static_cast<int>(angle), speedMmPerSecond);
  }
  return seconds;
}

}  // namespace

double DrawingEstimate::MoveSpeed(PaperPoint from, PaperPoint to, double speedMmPerSecond) {
  return SpeedAtAngle(AngleOffAxis(to.eastMm - from.eastMm, to.northMm - from.northMm),
                      speedMmPerSecond);
}

double DrawingEstimate::SpeedAtAngle(int angle, double speedMmPerSecond) {
  // On an axis only the faster motor runs; at 45 degrees both run without pause.
  if (angle == 0) return speedMmPerSecond;
  if (angle == kSlopeRows) return speedMmPerSecond * std::numbers::sqrt2;
  const SlopePair pair = SlopeTable().at(static_cast<std::size_t>(angle - 1));
  const double on = pair.variable22 + pair.variable23;
  return speedMmPerSecond * std::hypot(pair.variable22, pair.variable23) / on;
}

DrawingEstimate::DrawingEstimate(const PaperPath& path, PaperPoint carriage,
                                 double speedMmPerSecond, PlotterTimes times)
    : total_(HomingSeconds(carriage, speedMmPerSecond, times) + PenSeconds(path, times) +
             MoveSeconds(path, speedMmPerSecond, times)) {}

double DrawingEstimate::RemainingSeconds(double elapsed) const {
  return std::max(total_ - elapsed, 0.0);
}

double DrawingEstimate::Fraction(double elapsed) const {
  if (total_ <= 0) return 1.0;
  return std::clamp(elapsed / total_, 0.0, 1.0);
}

}  // namespace zevo
