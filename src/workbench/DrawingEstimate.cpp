// The estimate adds up the stages of a run in the order the brick carries them out.
#include "workbench/DrawingEstimate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "plotter/SlopeTable.h"

namespace zevo {
namespace {

// The angle of a move off the nearer motor axis, in whole degrees as the heading variable
// holds it: 0 to 45.
int AngleOffAxis(double east, double north) {
  const double degrees = std::atan2(std::fabs(east), std::fabs(north)) * 180.0 / std::numbers::pi;
  const long angle = std::lround(std::min(degrees, 90.0 - degrees));
  return static_cast<int>(angle);
}

double HomingSeconds(PaperPoint carriage, double speed, const PlotterTimes& times) {
  const double farther = std::max({carriage.eastMm, carriage.northMm, 0.0});
  return times.homingStart + farther / speed;
}

double PenSeconds(const PaperPath& path, const PlotterTimes& times) {
  double seconds = 0.0;
  for (const PenMark& mark : path.PenMarks()) {
    if (mark.lifts) seconds += times.penUp;
    if (mark.lowers) seconds += times.penDown;
  }
  return seconds;
}

}  // namespace

double DrawingEstimate::MoveSpeed(PaperPoint from, PaperPoint to, double speedMmPerSecond) {
  const double east = to.eastMm - from.eastMm;
  const double north = to.northMm - from.northMm;
  const int angle = AngleOffAxis(east, north);
  // On an axis only the faster motor runs; at 45 degrees both run without pause.
  if (angle == 0) return speedMmPerSecond;
  if (angle == kSlopeRows) return speedMmPerSecond * std::numbers::sqrt2;
  const SlopePair pair = SlopeTable().at(static_cast<std::size_t>(angle - 1));
  const double on = pair.variable22 + pair.variable23;
  return speedMmPerSecond * std::hypot(pair.variable22, pair.variable23) / on;
}

DrawingEstimate::DrawingEstimate(const PaperPath& path, PaperPoint carriage,
                                 double speedMmPerSecond, PlotterTimes times)
    : total_(HomingSeconds(carriage, speedMmPerSecond, times) + PenSeconds(path, times)) {
  for (const PaperStroke& stroke : path.Strokes()) {
    const double length =
        std::hypot(stroke.to.eastMm - stroke.from.eastMm, stroke.to.northMm - stroke.from.northMm);
    total_ += times.moveStart;
    if (length > 0) total_ += length / MoveSpeed(stroke.from, stroke.to, speedMmPerSecond);
  }
}

double DrawingEstimate::RemainingSeconds(double elapsed) const {
  return std::max(total_ - elapsed, 0.0);
}

double DrawingEstimate::Fraction(double elapsed) const {
  if (total_ <= 0) return 1.0;
  return std::clamp(elapsed / total_, 0.0, 1.0);
}

}  // namespace zevo
