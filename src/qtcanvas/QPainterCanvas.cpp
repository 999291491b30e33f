// SPDX-License-Identifier: GPL-3.0-or-later
// Painting each drawing call into the image with QPainter.
#include "qtcanvas/QPainterCanvas.h"

#include <QFontMetrics>
#include <QLine>
#include <QRect>
#include <QString>
#include <algorithm>

#include "preview/Colour.h"

namespace zevo {

QColor ToQColor(Colour colour) {
  return QColor(colour.red, colour.green, colour.blue);
}

namespace {

// The box of two corners in either order, its right and bottom edges excluded as QPainter's
// outlines add the pen around the rectangle's own size.
QRect BoxOf(int x1, int y1, int x2, int y2) {
  const int left = std::min(x1, x2);
  const int top = std::min(y1, y2);
  return QRect(left, top, std::max(x1, x2) - left - 1, std::max(y1, y2) - top - 1);
}

}  // namespace

QPainterCanvas::QPainterCanvas(QImage& image)
    : pen_(ToQColor(kBlack), 1), brush_(ToQColor(kWhite)) {
  painter_.begin(&image);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setPen(pen_);
  painter_.setBrush(brush_);
}

// The painter's pen and brush change only when the canvas's do: a run sets the same colour and
// width again and again.
void QPainterCanvas::SetPenColour(Colour colour) {
  const QColor wanted = ToQColor(colour);
  if (pen_.color() == wanted) return;
  pen_.setColor(wanted);
  painter_.setPen(pen_);
}

void QPainterCanvas::SetPenWidth(int width) {
  if (pen_.width() == width) return;
  pen_.setWidth(width);
  painter_.setPen(pen_);
}

void QPainterCanvas::SetBrushColour(Colour colour) {
  const QColor wanted = ToQColor(colour);
  if (brush_ == wanted) return;
  brush_ = wanted;
  painter_.setBrush(brush_);
}

void QPainterCanvas::LineTo(int x, int y) {
  const QPoint to(x, y);
  painter_.drawLine(position_, to);
  position_ = to;
}

void QPainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  painter_.drawRect(BoxOf(x1, y1, x2, y2));
}

void QPainterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  painter_.drawEllipse(BoxOf(x1, y1, x2, y2));
}

// The text in the painter's default font and the default text colour black.
void QPainterCanvas::TextOut(int x, int y, std::string_view text) {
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
