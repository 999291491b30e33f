// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed colours chosen against the palette's own by their relative luminance.
#include "app/FixedColours.h"

#include <algorithm>
#include <cmath>

namespace zevo {
namespace {

const QColor kDarkRed(176, 0, 0);
const QColor kLightRed(255, 128, 128);

// The luminance of an sRGB colour, its channels made linear first.
double Luminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

}  // namespace

void SetBlackOnWhite(QWidget& control, QPalette::ColorRole text, QPalette::ColorRole field) {
  QPalette palette = control.palette();
  palette.setColor(text, Qt::black);
  palette.setColor(field, Qt::white);
  control.setPalette(palette);
}

QColor WarningTextColour(const QPalette& palette) {
  const QColor window = palette.color(QPalette::Window);
  return ContrastRatio(kDarkRed, window) >= ContrastRatio(kLightRed, window) ? kDarkRed : kLightRed;
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double lighter = std::max(Luminance(a), Luminance(b));
  const double darker = std::min(Luminance(a), Luminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

}  // namespace zevo
