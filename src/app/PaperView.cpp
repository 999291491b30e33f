// SPDX-License-Identifier: GPL-3.0-or-later
// The trace only grows while the brick runs, so each refresh paints just its new moves onto the
// kept image; the carriage is painted on top at every paint.
#include "app/PaperView.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "app/AccessibleControls.h"
#include "workbench/BrickDriver.h"

namespace zevo {
namespace {

// Below a quarter of its size the picture's details are lost: the view scrolls from there on.
constexpr double kSmallestScale = 0.25;

}  // namespace

PaperView::PaperView(const BrickStation& simulated, int gridStep, QWidget* parent)
    : QWidget(parent),
      simulated_(simulated),
      plotter_(simulated.Plotter()),
      limits_(TravelLimits::OfPlotterProgram()),
      picture_(plotter_.Description(), limits_, gridStep) {
  InstallAccessibleControls();
  Restart();
}

void PaperView::SetPreview(const PaperPath& path, int gridStep) {
  preview_ = path;
  exit_ = limits_.FirstExit(preview_);
  picture_ = PaperPicture(plotter_.Description(), limits_, gridStep);
  picture_.SetCounterZero(CounterZero());
  Restart();
}

void PaperView::ShowPreview(bool show) {
  showPreview_ = show;
  Restart();
}

PaperContent PaperView::Content(const std::vector<TracePoint>& trace) const {
  return {showPreview_ ? &preview_ : nullptr,
          exit_,
          &trace,
          {plotter_.EastMm(), plotter_.NorthMm()},
          plotter_.PenDown()};
}

void PaperView::Restart() {
  picture_.SetCounterZero(CounterZero());
  sheet_ = QImage(picture_.Size(), QImage::Format_RGB32);
  QPainter painter(&sheet_);
  picture_.PaintSheet(painter);
  if (showPreview_) picture_.PaintPreview(painter, preview_, exit_);
  painter.end();
  tracePoints_ = 0;
  const QSize size = picture_.Size();
  setMinimumSize((QSizeF(size) * kSmallestScale).toSize());
  setMaximumSize(size);
  // At its own size until a layout gives it its room.
  resize(size);
  updateGeometry();
  Follow();
}

PaperPoint PaperView::CounterZero() const {
  return BrickDriver::DrawingStart(simulated_.Brick(), plotter_.Description());
}

void PaperView::Follow() {
  if (!(CounterZero() == picture_.CounterZero())) return Restart();
  const std::vector<TracePoint> trace = plotter_.Trace();
  QPainter painter(&sheet_);
  // The last point of the previous trace may have been the carriage on its way: paint its move
  // again from the point before.
  picture_.PaintTrace(painter, trace, tracePoints_ > 0 ? tracePoints_ - 1 : 1);
  tracePoints_ = trace.size();
  update();
}

double PaperView::Scale() const {
  const QSize size = picture_.Size();
  return std::min({1.0, static_cast<double>(width()) / size.width(),
                   static_cast<double>(height()) / size.height()});
}

QRect PaperView::ShownRect() const {
  return {QPoint(0, 0), (QSizeF(picture_.Size()) * Scale()).toSize()};
}

void PaperView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const double scale = Scale();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, scale < 1.0);
  painter.scale(scale, scale);
  painter.drawImage(0, 0, sheet_);
  picture_.PaintCarriage(painter, {plotter_.EastMm(), plotter_.NorthMm()}, plotter_.PenDown());
}

}  // namespace zevo
