// SPDX-License-Identifier: GPL-3.0-or-later
// The paper after a simulated plot, encoded as PNG or SVG: the window's picture of the paper, with
// the preview's path measured from where the drawing task began.
#pragma once

#include <QByteArray>
#include <vector>

#include "cli/PictureOutput.h"
#include "simulator/PlotterModel.h"
#include "workbench/PaperPath.h"

namespace zevo::cli {

struct SimulatedPaper {
  PlotterDescription plotter;
  std::vector<TracePoint> trace;
  PaperPath preview;  // millimetres from the preview's start
  int gridStep;       // pixels per centimetre, the preview's
  PaperPoint drawingStart;
};

QByteArray PaperBytes(const SimulatedPaper& paper, PictureFormat format);

}  // namespace zevo::cli
