// The paper after a simulated plot: the window's picture of the paper, with the preview's path
// measured from where the drawing task began.
#pragma once

#include <QImage>
#include <vector>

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

QImage PaperImage(const SimulatedPaper& paper);

}  // namespace zevo::cli
