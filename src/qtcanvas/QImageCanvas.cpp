// Painting each drawing call into the 700 × 600 bitmap with QPainter.
#include "qtcanvas/QImageCanvas.h"

#include <QFontMetrics>
#include <QLine>
#include <QRect>
#include <QString>
#include <algorithm>

#include "preview/Colour.h"

namespace zevo {
namespace {

QColor ToQColor(Colour colour) {
  return QColor(colour.red, colour.green, colour.blue);
}

// The box of two corners in either order, its right and bottom edges excluded as QPainter's
// outlines add the pen around the rectangle's own size.
QRect BoxOf(int x1, int y1, int x2, int y2) {
  const int left = std::min(x1, x2);
  const int top = std::min(y1, y2);
  return QRect(left, top, std::max(x1, x2) - left - 1, std::max(y1, y2) - top - 1);
}

}  // namespace

QImageCanvas::QImageCanvas()
    : image_(Surface::kBitmapSize.width, Surface::kBitmapSize.height, QImage::Format_RGB32),
      pen_(ToQColor(kBlack), 1),
      brush_(ToQColor(kWhite)) {
  image_.fill(brush_);
  painter_.begin(&image_);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setPen(pen_);
  painter_.setBrush(brush_);
}

QImage QImageCanvas::Visible(ImageSize image1) const {
  return image_.copy(0, 0, std::min(image1.width, image_.width()),
                     std::min(image1.height, image_.height()));
}

// The painter's pen and brush change only when the canvas's do: a run sets the same colour and
// width again and again.
void QImageCanvas::SetPenColour(Colour colour) {
  const QColor wanted = ToQColor(colour);
  if (pen_.color() == wanted) return;
  pen_.setColor(wanted);
  painter_.setPen(pen_);
}

void QImageCanvas::SetPenWidth(int width) {
  if (pen_.width() == width) return;
  pen_.setWidth(width);
  painter_.setPen(pen_);
}

void QImageCanvas::SetBrushColour(Colour colour) {
  const QColor wanted = ToQColor(colour);
  if (brush_ == wanted) return;
  brush_ = wanted;
  painter_.setBrush(brush_);
}

void QImageCanvas::LineTo(int x, int y) {
  const QPoint to(x, y);
  painter_.drawLine(position_, to);
  position_ = to;
}

void QImageCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  painter_.drawRect(BoxOf(x1, y1, x2, y2));
}

void QImageCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  painter_.drawEllipse(BoxOf(x1, y1, x2, y2));
}

// The text in the painter's default font and the default text colour black.
void QImageCanvas::TextOut(int x, int y, std::string_view text) {
  const QString string = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  const QFontMetrics metrics(painter_.font());
  const int width = metrics.horizontalAdvance(string);
  painter_.fillRect(QRect(x, y, width, metrics.height()), brush_);
  painter_.setPen(ToQColor(kBlack));
  painter_.drawText(x, y + metrics.ascent(), string);
  painter_.setPen(pen_);
  position_ = QPoint(x + width, y);
}

}  // namespace zevo
