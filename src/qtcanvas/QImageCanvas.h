// The drawing surface's bitmap: a 700 × 600 QImage painted with QPainter, antialiasing off.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <string_view>

#include "preview/Canvas.h"
#include "preview/Surface.h"

namespace zevo {

// Needs a QGuiApplication for its font. The bitmap starts white; the painter stays active on it
// for the canvas's life, so Image() always shows what has been drawn.
class QImageCanvas : public Canvas {
 public:
  QImageCanvas();
  QImageCanvas(const QImageCanvas&) = delete;
  QImageCanvas& operator=(const QImageCanvas&) = delete;

  const QImage& Image() const { return image_; }
  // The part of the bitmap that a drawing area of this size shows, from the top-left corner.
  QImage Visible(ImageSize image1) const;

  void SetPenColour(Colour colour) override;
  void SetPenWidth(int width) override;
  int PenWidth() const override { return pen_.width(); }
  void SetBrushColour(Colour colour) override;
  void MoveTo(int x, int y) override { position_ = QPoint(x, y); }
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, std::string_view text) override;

 private:
  QImage image_;
  QPainter painter_;
  QPen pen_;
  QColor brush_;
  QPoint position_;
};

}  // namespace zevo
