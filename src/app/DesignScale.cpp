// SPDX-License-Identifier: GPL-3.0-or-later
// Scaling of designed metrics from 120 pixels per inch to the screen's logical resolution.
#include "app/DesignScale.h"

#include <QGuiApplication>
#include <QScreen>

namespace zevo {

// Converts designed pixel metrics to the screen's resolution. Every rectangle, size and font
// height goes through Pixels, so all are rounded alike; without a screen the design resolution is
// used and the metrics stay as designed.
DesignScale DesignScale::OfPrimaryScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return DesignScale(screen != nullptr ? qRound(screen->logicalDotsPerInch()) : kDesignDpi);
}

int DesignScale::Pixels(int designed) const {
  // Widened before multiplying, so that the product cannot overflow an int.
  const long long product = static_cast<long long>(designed) * screenDpi_;
  const long long half = kDesignDpi / 2;
  // Integer division truncates towards zero, so a negative product is rounded as its magnitude: at
  // 100 dpi, -15 gives -1500, then (1500 + 60) / 120 = 13, hence -13.
  return static_cast<int>(product >= 0 ? (product + half) / kDesignDpi
                                       : -((-product + half) / kDesignDpi));
}

QRect DesignScale::Rect(int left, int top, int width, int height) const {
  return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

QSize DesignScale::Size(int width, int height) const {
  return {Pixels(width), Pixels(height)};
}

QFont DesignScale::SansSerif(int designedPixelHeight) const {
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(Pixels(designedPixelHeight));
  return font;
}

QFont DesignScale::ArialLike(int designedPixelHeight) const {
  QFont font(QStringLiteral("Arial"));
  font.setFamilies(
      {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Sans Serif")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(Pixels(designedPixelHeight));
  return font;
}

}  // namespace zevo
