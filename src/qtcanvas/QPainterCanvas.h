// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing calls painted into a QImage with QPainter, antialiasing off: the reference the direct
// rasterizer matches, and what it hands the calls it does not cover.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <string_view>

#include "preview/Canvas.h"

namespace zevo {

QColor ToQColor(Colour colour);

// Needs a QGuiApplication for its font. The painter stays active on the image for the canvas's
// life, so the image always shows what has been drawn; pen black, 1 pixel; brush white.
class QPainterCanvas : public Canvas {
 public:
  explicit QPainterCanvas(QImage& image);
  QPainterCanvas(const QPainterCanvas&) = delete;
  QPainterCanvas& operator=(const QPainterCanvas&) = delete;

  void SetPenColour(Colour colour) override;
  void SetPenWidth(int width) override;
  int PenWidth() const override { return pen_.width(); }
  void SetBrushColour(Colour colour) override;
  void MoveTo(int x, int y) override { position_ = QPoint(x, y); }
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, std::string_view text) override;

  // The position after the last call.
  QPoint Position() const { return position_; }

 private:
  QPainter painter_;
  QPen pen_;
  QColor brush_;
  QPoint position_;
};

}  // namespace zevo
