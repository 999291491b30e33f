// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the whole paper into a bitmap or an SVG generator.
#include "qtcanvas/PaperFile.h"

#include <QImage>
#include <QPainter>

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
  return SvgAtScale(picture.Size(), picture.PixelsPerCm(), title,
                    [&](QPainter& painter) { picture.PaintAll(painter, content); });
}

}  // namespace zevo
