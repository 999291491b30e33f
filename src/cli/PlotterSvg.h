// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing as a plotter-ready SVG in millimetres: the pen-down strokes as paths, the pen-up
// travel as paths in a hidden group of their own.
#pragma once

#include <string>

#include "workbench/PaperPath.h"

namespace zevo::cli {

// The page in millimetres, and where on it the turtle starts, from the top-left corner.
struct PlotterPage {
  double widthMm = 0;
  double heightMm = 0;
  double startEastMm = 0;
  double startSouthMm = 0;
};

std::string PlotterSvg(const PaperPath& path, const PlotterPage& page);

}  // namespace zevo::cli
