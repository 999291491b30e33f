// SPDX-License-Identifier: GPL-3.0-or-later
// The ranges are read from the travel-limit task's guards, so the picture follows the program.
#include "workbench/TravelLimits.h"

#include <algorithm>
#include <array>
#include <limits>

#include "brick/BrickOperation.h"
#include "plotter/PlotterProgram.h"
#include "plotter/ResidentLayout.h"

namespace zevo {
namespace {

std::int16_t Integer(const BrickOperation& operation, std::size_t index) {
  return std::get<std::int16_t>(operation.arguments.at(index));
}

const ProgramBlock& TravelLimitTask() {
  const auto& program = PlotterProgram();
  return *std::find_if(program.begin(), program.end(), [](const ProgramBlock& block) {
    return block.kind == DefinitionKind::Task && block.number == resident::kTravelLimitTask;
  });
}

// If(sensor n > constant c) sets the highest reading of counter n, If(sensor n < constant c) the
// lowest.
void ApplyGuard(const BrickOperation& guard, std::array<CounterRange, 3>& ranges) {
  if (guard.dispId != DispId::If || Integer(guard, 0) != kSourceSensor ||
      Integer(guard, 3) != kSourceConstant) {
    return;
  }
  CounterRange& range = ranges.at(static_cast<std::size_t>(Integer(guard, 1)));
  range.sensor = Integer(guard, 1);
  if (Integer(guard, 2) == kGreaterThan) range.highest = Integer(guard, 4);
  if (Integer(guard, 2) == kLessThan) range.lowest = Integer(guard, 4);
}

int CountsPerUnit() {
  for (const BrickOperation& setting : PlotterSettings()) {
    if (setting.dispId == DispId::SetVariable && Integer(setting, 0) == resident::kCountsPerUnit) {
      return Integer(setting, 2);
    }
  }
  return 1;
}

// The share t (0 to 1) of the way from a to b at which the coordinate leaves [low, high];
// nullopt while it stays inside.
std::optional<double> Leaving(double a, double b, double low, double high) {
  if (b > high && a <= high) return (high - a) / (b - a);
  if (b < low && a >= low) return (low - a) / (b - a);
  if (a > high || a < low) return 0.0;
  return std::nullopt;
}

}  // namespace

TravelLimits TravelLimits::OfPlotterProgram() {
  std::array<CounterRange, 3> ranges{};
  for (const BrickOperation& operation : TravelLimitTask().operations)
    ApplyGuard(operation, ranges);
  return TravelLimits(ranges[0], ranges[2], CountsPerUnit());
}

bool TravelLimits::Inside(PaperPoint point) const {
  return point.northMm >= SouthMm() && point.northMm <= NorthMm() && point.eastMm >= WestMm() &&
         point.eastMm <= EastMm();
}

std::optional<TravelExit> TravelLimits::FirstExit(const PaperPath& path) const {
  const auto& strokes = path.Strokes();
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    const PaperPoint a = strokes[i].from;
    const PaperPoint b = strokes[i].to;
    const auto north = Leaving(a.northMm, b.northMm, SouthMm(), NorthMm());
    const auto east = Leaving(a.eastMm, b.eastMm, WestMm(), EastMm());
    if (!north && !east) continue;
    const double t = std::min(north.value_or(std::numeric_limits<double>::infinity()),
                              east.value_or(std::numeric_limits<double>::infinity()));
    const int sensor = north && *north == t ? north_.sensor : east_.sensor;
    return TravelExit{
        i, {a.eastMm + t * (b.eastMm - a.eastMm), a.northMm + t * (b.northMm - a.northMm)}, sensor};
  }
  return std::nullopt;
}

}  // namespace zevo
