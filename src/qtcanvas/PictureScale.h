// Pictures that print to scale: a PNG that carries its resolution, an SVG sized in millimetres.
#pragma once

#include <QByteArray>
#include <QImage>

namespace zevo {

// image as PNG, marked with pixelsPerCm pixels to the centimetre, so that 1 cm prints as 1 cm.
QByteArray PngAtScale(QImage image, double pixelsPerCm);

// The resolution to give an SVG generator whose picture has pixelsPerCm pixels to the
// centimetre: its width and height in millimetres are then true.
double SvgDotsPerInch(double pixelsPerCm);

}  // namespace zevo
