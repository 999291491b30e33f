// SPDX-License-Identifier: GPL-3.0-or-later
// Centimetres to the units of the picture formats: dots per metre for PNG, per inch for SVG.
#include "qtcanvas/PictureScale.h"

#include <QBuffer>
#include <QSvgGenerator>
#include <cmath>
#include <optional>
#include <string>

#include "qtcanvas/PngEncoder.h"

namespace zevo {
namespace {

constexpr double kCentimetresPerMetre = 100.0;
constexpr double kCentimetresPerInch = 2.54;

}  // namespace

QByteArray PngAtScale(QImage image, double pixelsPerCm) {
  const int dotsPerMetre = static_cast<int>(std::lround(pixelsPerCm * kCentimetresPerMetre));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  const std::optional<std::string> png = EncodePng(image);
  return png ? QByteArray::fromStdString(*png) : QByteArray();
}

double SvgDotsPerInch(double pixelsPerCm) {
  return pixelsPerCm * kCentimetresPerInch;
}

QByteArray SvgAtScale(QSize size, double pixelsPerCm, const QString& title,
                      const std::function<void(QPainter&)>& paint) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  // The generator states the size in millimetres from its size in dots and its whole dots per
  // inch: a hundred dots to the pixel keeps that exact for a whole number of pixels per centimetre.
  constexpr int kDotsPerPixel = 100;
  svg.setSize(size * kDotsPerPixel);
  svg.setResolution(static_cast<int>(std::lround(SvgDotsPerInch(pixelsPerCm) * kDotsPerPixel)));
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(title);
  QPainter painter;
  if (!painter.begin(&svg)) return {};
  paint(painter);
  if (!painter.end()) return {};
  return bytes;
}

}  // namespace zevo
