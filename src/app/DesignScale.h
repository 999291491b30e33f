// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' designed metrics on this screen: positions, sizes and font heights were laid out
// at 120 pixels per inch and are scaled to the screen's logical resolution before the first layout.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace zevo {

class DesignScale {
 public:
  static constexpr int kDesignDpi = 120;

  explicit DesignScale(int screenDpi) : screenDpi_(screenDpi) {}
  // The scale of the primary screen (what the windows open on).
  static DesignScale OfPrimaryScreen();

  // designed × screen dpi ÷ 120, rounded to the nearest pixel (halves away from zero).
  int Pixels(int designed) const;
  QRect Rect(int left, int top, int width, int height) const;
  QSize Size(int width, int height) const;
  // The platform's sans-serif font at a designed character height in pixels.
  QFont SansSerif(int designedPixelHeight) const;
  // A font that looks like Arial: Arial itself where it is installed, else a metric twin or the
  // platform's sans-serif.
  QFont ArialLike(int designedPixelHeight) const;

 private:
  int screenDpi_;
};

}  // namespace zevo
