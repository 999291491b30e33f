// SPDX-License-Identifier: GPL-3.0-or-later
// Painted with QPainter only, so the same calls make the window's picture, a PNG and an SVG.
#include "qtcanvas/PaperPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zevo {
namespace {

// Maps millimetres on the paper to pixels and paints the sheet, the previewed path, the pen's
// trace and the carriage as separate layers. Two origins are in use: the trace and the carriage
// are measured from home and go through Pixel, while the travel limits, the grid and the preview
// are measured from the counters' zero and go through FromZero, which adds that offset first. Each
// layer saves and restores the painter, so none depends on pens or hints left by another.
constexpr int kBorderPixels = 8;
constexpr double kGridMm = 10.0;
const QColor kSheet(255, 255, 255);
const QColor kOutOfReach(235, 235, 235);
const QColor kGrid(192, 192, 192);
const QColor kTravelEdge(0, 0, 0);
const QColor kInk(0, 0, 128);
const QColor kTravel(200, 200, 200);
const QColor kPreviewDrawn(120, 150, 230, 110);
const QColor kPreviewTravel(150, 150, 150, 90);
const QColor kBeyondLimit(230, 0, 0);
const QColor kHome(255, 0, 0);
const QColor kCarriage(200, 90, 0);
// Strokes along one line beyond this many leave every pixel of the faint colours as it is.
constexpr std::uint32_t kDarkestOverlap = 255;

QPen Pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
  return QPen(colour, width, style, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

// A grid step below 1 counts as 1, which keeps the scale above zero. The size is computed from the
// scale and the four edges, so those members must be declared before it. With a step of 40 the
// scale is 4 pixels per millimetre; 100 mm of east travel with 5 mm margins spans 110 mm, giving
// 440 + 16 = 456 pixels.
PaperPicture::PaperPicture(const PlotterDescription& plotter, const TravelLimits& limits,
                           int gridStep)
    : limits_(limits),
      pixelsPerMm_(std::max(gridStep, 1) / kGridMm),
      westMm_(-plotter.stopMarginMm),
      eastMm_(plotter.eastTravelMm + plotter.stopMarginMm),
      southMm_(-plotter.stopMarginMm),
      northMm_(plotter.northTravelMm + plotter.stopMarginMm),
      size_(static_cast<int>(std::ceil((eastMm_ - westMm_) * pixelsPerMm_)) + 2 * kBorderPixels,
            static_cast<int>(std::ceil((northMm_ - southMm_) * pixelsPerMm_)) + 2 * kBorderPixels) {
}

// North is up on paper but y grows downwards, so y is measured from the north edge. At 4 pixels
// per millimetre with a 5 mm margin, home has x = 8 + 5 × 4 = 28.
QPointF PaperPicture::Pixel(PaperPoint point) const {
  return {kBorderPixels + (point.eastMm - westMm_) * pixelsPerMm_,
          kBorderPixels + (northMm_ - point.northMm) * pixelsPerMm_};
}

QPointF PaperPicture::FromZero(PaperPoint point) const {
  return Pixel({point.eastMm + zero_.eastMm, point.northMm + zero_.northMm});
}

QRectF PaperPicture::TravelArea() const {
  return {FromZero({limits_.WestMm(), limits_.NorthMm()}),
          FromZero({limits_.EastMm(), limits_.SouthMm()})};
}

void PaperPicture::PaintSheet(QPainter& painter) const {
  painter.save();
  // Without antialiasing the one-pixel grid lines stay sharp; it is turned on again for the round
  // dot.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(QRect(QPoint(0, 0), size_), kOutOfReach);
  const QRectF travel = TravelArea();
  painter.fillRect(travel, kSheet);
  painter.setPen(Pen(kGrid, 1));
  // Counted from the counters' zero, not from the sheet's edge: an east limit of 25 mm gets lines
  // at 0, 10 and 20.
  for (double east = 0; east <= limits_.EastMm(); east += kGridMm) {
    painter.drawLine(FromZero({east, limits_.SouthMm()}), FromZero({east, limits_.NorthMm()}));
  }
  for (double north = 0; north <= limits_.NorthMm(); north += kGridMm) {
    painter.drawLine(FromZero({limits_.WestMm(), north}), FromZero({limits_.EastMm(), north}));
  }
  // Drawn after the grid, so the edge covers grid lines that fall on it.
  painter.setPen(Pen(kTravelEdge, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(travel);
  painter.setPen(Pen(kInk, 1));
  painter.drawText(FromZero({limits_.WestMm(), limits_.NorthMm()}) + QPointF(19, 21),
                   QStringLiteral("1 cm"));
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setBrush(kHome);
  painter.drawEllipse(FromZero({0, 0}), 4, 4);
  painter.restore();
}

void PaperPicture::PaintPreview(QPainter& painter, const PaperPath& path,
                                const std::optional<TravelExit>& exit) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const auto& strokes = path.Strokes();
  // The move at which the path leaves the travel area. A stroke first run before the exit but last
  // run after it is painted faint and then dashed red: with an exit at move 12, one last run at
  // move 20 gets both, one last run at move 9 stays faint only.
  const std::uint64_t exitMove = exit ? strokes.at(exit->stroke).firstMove : 0;
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    const PaperStroke& stroke = strokes[i];
    // Relies on the strokes being in the order they are first run.
    const bool beyond = exit && i >= exit->stroke;
    const QPointF from = FromZero(beyond && i == exit->stroke ? exit->at : stroke.from);
    const QPointF to = FromZero(stroke.to);
    if (!beyond) {
      // The faint colours darken with every stroke along the same line, until they no longer can.
      painter.setPen(Pen(stroke.penDown ? kPreviewDrawn : kPreviewTravel, 4));
      // One pass for each run along the stroke, capped so that a huge repeat count cannot stall
      // the painting: 3 runs take 3 passes, 1000 take 255.
      for (std::uint32_t n = std::min(stroke.times, kDarkestOverlap); n > 0; --n)
        painter.drawLine(from, to);
    }
    // A stroke the path runs along again after its exit is beyond the limit as well.
    if (beyond || (exit && stroke.lastMove > exitMove)) {
      painter.setPen(Pen(kBeyondLimit, 2, Qt::DashLine));
      painter.drawLine(from, to);
    }
  }
  // Painted after the strokes, so that none of them hides the mark.
  if (exit) {
    const QPointF at = FromZero(exit->at);
    painter.setPen(Pen(kBeyondLimit, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(at, 7, 7);
    painter.drawLine(at + QPointF(-5, -5), at + QPointF(5, 5));
    painter.drawLine(at + QPointF(-5, 5), at + QPointF(5, -5));
  }
  painter.restore();
}

// Segment i joins points i - 1 and i, so first is raised to at least 1, and a trace of fewer than
// two points paints nothing. A caller that has painted 10 points can pass 10 to add only the newer
// segments.
void PaperPicture::PaintTrace(QPainter& painter, const std::vector<TracePoint>& trace,
                              std::size_t first) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (std::size_t i = std::max<std::size_t>(first, 1); i < trace.size(); ++i) {
    const TracePoint& from = trace[i - 1];
    const TracePoint& to = trace[i];
    // With round caps, a segment of no length would leave a dot.
    if (from.eastMm == to.eastMm && from.northMm == to.northMm) continue;
    // The pen state at a segment's start decides its look.
    painter.setPen(from.penDown ? Pen(kInk, 2) : Pen(kTravel, 1));
    painter.drawLine(Pixel({from.eastMm, from.northMm}), Pixel({to.eastMm, to.northMm}));
  }
  painter.restore();
}

void PaperPicture::PaintCarriage(QPainter& painter, PaperPoint at, bool penDown) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QPointF centre = Pixel(at);
  painter.setPen(Pen(kCarriage, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(centre - QPointF(9, 9), QSizeF(18, 18)));
  painter.drawLine(centre - QPointF(14, 0), centre - QPointF(9, 0));
  painter.drawLine(centre + QPointF(9, 0), centre + QPointF(14, 0));
  painter.drawLine(centre - QPointF(0, 14), centre - QPointF(0, 9));
  painter.drawLine(centre + QPointF(0, 9), centre + QPointF(0, 14));
  // Ink fills the centre while the pen is down, the sheet's white while it is lifted.
  painter.setBrush(penDown ? kInk : kSheet);
  painter.setPen(Pen(kInk, 1.5));
  painter.drawEllipse(centre, 4, 4);
  painter.restore();
}

// The sheet comes first because it fills the whole picture; the carriage comes last, to stay
// visible above the lines.
void PaperPicture::PaintAll(QPainter& painter, const PaperContent& content) const {
  PaintSheet(painter);
  if (content.preview != nullptr) PaintPreview(painter, *content.preview, content.exit);
  if (content.trace != nullptr) PaintTrace(painter, *content.trace, 1);
  PaintCarriage(painter, content.carriage, content.penDown);
}

}  // namespace zevo
