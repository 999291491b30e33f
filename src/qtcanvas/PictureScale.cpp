// Centimetres to the units of the picture formats: dots per metre for PNG, per inch for SVG.
#include "qtcanvas/PictureScale.h"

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

}  // namespace zevo
