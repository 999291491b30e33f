// Painting the whole paper into a bitmap or an SVG generator.
#include "qtcanvas/PaperFile.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

#include "qtcanvas/PictureScale.h"

namespace zevo {

QByteArray PaperPng(const PaperPicture& picture, const PaperContent& content) {
  QImage image(picture.Size(), QImage::Format_RGB32);
  QPainter painter(&image);
  picture.PaintAll(painter, content);
  painter.end();
  return PngAtScale(image, picture.PixelsPerCm());
}

QByteArray PaperSvg(const PaperPicture& picture, const PaperContent& content,
                    const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  // The generator states the size in millimetres from its size in dots and its whole dots per
  // inch: a hundred dots to the pixel keeps that exact for a whole number of pixels per centimetre.
  constexpr int kDotsPerPixel = 100;
  svg.setSize(picture.Size() * kDotsPerPixel);
  svg.setResolution(
      static_cast<int>(std::lround(SvgDotsPerInch(picture.PixelsPerCm()) * kDotsPerPixel)));
  svg.setViewBox(QRect(QPoint(0, 0), picture.Size()));
  svg.setTitle(title);
  QPainter painter;
  if (!painter.begin(&svg)) return {};
  picture.PaintAll(painter, content);
  if (!painter.end()) return {};
  return bytes;
}

}  // namespace zevo
