// SPDX-License-Identifier: GPL-3.0-or-later
// One grid cell of the preview is one centimetre, and one unit of FORWARD one millimetre.
#include "workbench/PaperPath.h"

#include <cmath>
#include <utility>

namespace zevo {

// Makes a path and its totals in millimetres by two routes: strokes given directly count as one
// move each and are measured here, while a preview's pixel strokes are scaled and its totals taken
// over.
PaperPath::PaperPath(std::vector<PaperStroke> strokes, PenChanges pens)
    : previewed_(true), strokes_(std::move(strokes)), moves_(strokes_.size()), pens_(pens) {
  for (std::size_t i = 0; i < strokes_.size(); ++i) {
    PaperStroke& stroke = strokes_[i];
    stroke.firstMove = stroke.lastMove = i;
    const double east = stroke.to.eastMm - stroke.from.eastMm;
    const double north = stroke.to.northMm - stroke.from.northMm;
    // at() throws for an angle past kLargestAxisAngle instead of writing outside the array.
    lengthMmByAngle_.at(static_cast<std::size_t>(AngleOffAxis(east, north))) +=
        std::hypot(east, north);
  }
}

PaperPath PaperPath::OfPreview(const PreviewPath& preview, const TurtleState& turtle) {
  // GridStep divides below; the path returned here is Empty().
  if (turtle.GridStep <= 0) return {};
  const double mmPerPixel = 10.0 / turtle.GridStep;
  const auto mm = [&](PixelPoint point) {
    // Pixel y grows downwards, so north is StartY minus y: at GridStep 20 a pixel is 0.5 mm, and a
    // point 40 pixels above the start lies 20 mm north.
    return PaperPoint{(point.x - turtle.StartX) * mmPerPixel,
                      (turtle.StartY - point.y) * mmPerPixel};
  };
  PaperPath path;
  path.previewed_ = true;
  path.strokes_.reserve(preview.strokes.size());
  for (const PathStroke& stroke : preview.strokes) {
    path.strokes_.push_back({mm(stroke.from), mm(stroke.to), stroke.penDown, stroke.times,
                             stroke.firstMove, stroke.lastMove});
  }
  path.moves_ = preview.moves;
  path.unkeptMoves_ = preview.unkeptMoves;
  for (std::size_t angle = 0; angle < preview.lengthByAngle.size(); ++angle) {
    path.lengthMmByAngle_[angle] = preview.lengthByAngle[angle] * mmPerPixel;
  }
  path.pens_ = {preview.lowers, preview.lifts};
  return path;
}

}  // namespace zevo
