// SPDX-License-Identifier: GPL-3.0-or-later
// How far the plotter's pen will be from the preview's: the drawing run on a scratch virtual brick
// and the carriage compared, FORWARD by FORWARD, with where the preview's turtle ends each one.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "host/Phrase.h"
#include "language/CommandList.h"
#include "preview/Surface.h"

namespace zevo {

struct PlotterForecast {
  // Between where the plotter and where the preview end the drawing.
  double endMm = 0;
  // The largest such distance at the end of any FORWARD, the last one included.
  double largestMm = 0;
  // Of the moves long enough to show it, the one whose line the plotter draws at the angle
  // farthest from the preview's: how far, towards the diagonal (positive) or towards the nearer
  // axis (negative), from the preview's angle off the nearer axis.
  double leanDegrees = 0;
};

// Moves shorter than this on the paper are left out of the lean: the whole counts of the
// plotter's rotation sensors set their angles more than their slope does.
inline constexpr double kLeanMinimumMm = 5.0;
// The notice speaks once the plotter is farther than this from the preview.
inline constexpr double kForecastNoticeMm = 1.0;

// Installs the resident plotter program and the drawing on a virtual brick of its own, runs it and
// compares it with the preview of records 1 to commandCount on layout's area and scale, from where
// each first lowers its pen: the travel before moves the whole drawing on the paper, but does not
// change what is drawn. None when there is nothing to compare: the preview does not run to its
// end, never lowers its pen or has more FORWARDs than are compared, or the brick does not end the
// drawing within the simulated time it is given (a REPEAT 0, a safety stop). A cancel that becomes
// true ends it early, with none.
std::optional<PlotterForecast> ForecastPlotter(const CommandList& list, std::int32_t commandCount,
                                               const Surface& layout,
                                               const std::atomic<bool>* cancel = nullptr);

// The notice of a plotter farther than kForecastNoticeMm from the preview; none otherwise.
std::optional<Phrase> ForecastNotice(const PlotterForecast& forecast);

}  // namespace zevo
