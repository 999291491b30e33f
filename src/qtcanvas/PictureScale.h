// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures that print to scale: a PNG that carries its resolution, an SVG sized in millimetres.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <functional>

namespace zevo {

// image as PNG, marked with pixelsPerCm pixels to the centimetre, so that 1 cm prints as 1 cm.
QByteArray PngAtScale(QImage image, double pixelsPerCm);

// The resolution to give an SVG generator whose picture has pixelsPerCm pixels to the
// centimetre: its width and height in millimetres are then true.
double SvgDotsPerInch(double pixelsPerCm);

// The SVG of a picture of size pixels that paint draws, sized in millimetres at pixelsPerCm, with
// its title. Empty when the generator fails.
QByteArray SvgAtScale(QSize size, double pixelsPerCm, const QString& title,
                      const std::function<void(QPainter&)>& paint);

}  // namespace zevo
