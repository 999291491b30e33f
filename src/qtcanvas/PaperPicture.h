// SPDX-License-Identifier: GPL-3.0-or-later
// The plotter's paper as a picture: the travel area at the preview's scale with its 1 cm grid,
// the preview's path faint beneath, the pen's trace in ink, and the carriage.
#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <cstddef>
#include <optional>
#include <vector>

#include "simulator/PlotterDescription.h"
#include "simulator/PlotterModel.h"
#include "workbench/PaperPath.h"
#include "workbench/TravelLimits.h"

namespace zevo {

// What one picture of the paper shows; a null preview shows none.
struct PaperContent {
  const PaperPath* preview = nullptr;
  std::optional<TravelExit> exit;
  const std::vector<TracePoint>* trace = nullptr;
  PaperPoint carriage;
  bool penDown = false;
};

class PaperPicture {
 public:
  // gridStep: pixels of one centimetre, the preview's grid step.
  PaperPicture(const PlotterDescription& plotter, const TravelLimits& limits, int gridStep);

  QSize Size() const { return size_; }
  double PixelsPerCm() const { return pixelsPerMm_ * 10.0; }
  QPointF Pixel(PaperPoint point) const;
  // Where the rotation counters read zero, in millimetres from home: the travel area, the grid and
  // the preview's path are measured from there, as the resident program measures them.
  void SetCounterZero(PaperPoint zero) { zero_ = zero; }
  PaperPoint CounterZero() const { return zero_; }
  // The travel area inside the guards, in pixels of the picture.
  QRectF TravelArea() const;

  // The sheet: the reach of the carriage, the travel area inside the guards, the grid, and the
  // red home marker at the counters' zero.
  void PaintSheet(QPainter& painter) const;
  // The preview's path, faint; from the travel exit on, in red, with the place marked.
  void PaintPreview(QPainter& painter, const PaperPath& path,
                    const std::optional<TravelExit>& exit) const;
  // The trace's moves from point first - 1 on: navy where the pen was down, light grey travel.
  void PaintTrace(QPainter& painter, const std::vector<TracePoint>& trace, std::size_t first) const;
  void PaintCarriage(QPainter& painter, PaperPoint at, bool penDown) const;
  // Everything in that order, for a picture of its own (PNG, SVG).
  void PaintAll(QPainter& painter, const PaperContent& content) const;

 private:
  // A point measured from the counters' zero, in millimetres from home.
  QPointF FromZero(PaperPoint point) const;

  TravelLimits limits_;
  PaperPoint zero_;
  double pixelsPerMm_;
  double westMm_;
  double eastMm_;
  double southMm_;
  double northMm_;
  QSize size_;
};

}  // namespace zevo
