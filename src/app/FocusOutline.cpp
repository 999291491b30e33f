// SPDX-License-Identifier: GPL-3.0-or-later
// The pen runs along the middle of the outline, so it is inset by half its width.
#include "app/FocusOutline.h"

namespace zevo {
namespace {

constexpr double kOutlineWidth = 2.0;

}  // namespace

void PaintFocusOutline(QPainter& painter, const QWidget& widget) {
  painter.save();
  painter.setPen(QPen(widget.palette().color(QPalette::Highlight), kOutlineWidth));
  painter.setBrush(Qt::NoBrush);
  const double inset = kOutlineWidth / 2.0;
  painter.drawRect(QRectF(widget.rect()).adjusted(inset, inset, -inset, -inset));
  painter.restore();
}

}  // namespace zevo
