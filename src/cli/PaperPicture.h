// The paper after a simulated plot: the travel area at the preview's scale with its 1 cm grid,
// the preview's path faint beneath, pen-down strokes in navy and pen-up travel in light grey.
#pragma once

#include <string>
#include <vector>

#include "simulator/PlotterModel.h"
#include "simulator/PreviewPath.h"

namespace zevo::cli {

struct PaperContent {
  PlotterDescription plotter;
  std::vector<TracePoint> trace;
  // The preview's path in its own pixels, drawn from where the drawing task began.
  std::vector<PathSegment> preview;
  int gridStep;  // pixels per centimetre, the preview's
  int previewStartX;
  int previewStartY;
  double drawingStartEastMm;
  double drawingStartNorthMm;
};

// Writes the picture as PNG; false when the file cannot be written.
bool WritePaperPicture(const std::string& path, const PaperContent& content);

}  // namespace zevo::cli
