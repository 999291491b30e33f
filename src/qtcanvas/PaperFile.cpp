// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the whole paper into a bitmap, or writing its grid and paths as an SVG in millimetres.
#include "qtcanvas/PaperFile.h"

#include <QImage>
#include <QPainter>

#include "qtcanvas/PictureScale.h"
#include "workbench/PlotterSvg.h"

namespace zevo {
namespace {

constexpr double kMillimetresPerCentimetre = 10.0;

// The pen's trace as strokes, drawn where the pen was down along them; standing still is none.
PaperPath TracePath(const std::vector<TracePoint>& trace) {
  std::vector<PaperStroke> strokes;
  for (std::size_t i = 1; i < trace.size(); ++i) {
    const TracePoint& from = trace[i - 1];
    const TracePoint& to = trace[i];
    if (from.eastMm == to.eastMm && from.northMm == to.northMm) continue;
    strokes.push_back({{from.eastMm, from.northMm}, {to.eastMm, to.northMm}, from.penDown});
  }
  return PaperPath(std::move(strokes), {});
}

}  // namespace

// Both functions give PaintAll a painter on their own target, so the PNG and the SVG show the same
// layers at the same scale.
QByteArray PaperPng(const PaperPicture& picture, const PaperContent& content) {
  QImage image(picture.Size(), QImage::Format_RGB32);
  QPainter painter(&image);
  picture.PaintAll(painter, content);
  // Painting must have ended before the image is encoded.
  painter.end();
  return PngAtScale(image, picture.PixelsPerCm());
}

// The page is the picture's, border and all; the grid covers the travel area through the
// counters' zero, and the preview's path starts there, beneath the trace measured from home.
QByteArray PaperSvg(const PaperPicture& picture, const PaperContent& content) {
  const double mmPerPixel = kMillimetresPerCentimetre / picture.PixelsPerCm();
  const auto onPage = [&](QPointF pixel) { return pixel * mmPerPixel; };
  PlotterSvg svg(picture.Size().width() * mmPerPixel, picture.Size().height() * mmPerPixel);
  const QRectF travel(onPage(picture.TravelArea().topLeft()),
                      onPage(picture.TravelArea().bottomRight()));
  const QPointF zero = onPage(picture.Pixel(picture.CounterZero()));
  svg.AddGrid({travel.left(), travel.top(), travel.right(), travel.bottom()}, zero.x(), zero.y());
  if (content.preview != nullptr) svg.AddPath(*content.preview, zero.x(), zero.y(), kPreviewLayers);
  if (content.trace != nullptr) {
    const QPointF home = onPage(picture.Pixel({0, 0}));
    svg.AddPath(TracePath(*content.trace), home.x(), home.y(), kPenLayers);
  }
  return QByteArray::fromStdString(svg.Text());
}

}  // namespace zevo
