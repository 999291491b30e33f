// Drawing the brick picture with a few shapes, so that it scales with the screen.
#include "app/BrickIcon.h"

#include <QPainter>

namespace zevo {

QPixmap DrawBrickIcon(int side) {
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal unit = side / 34.0;
  painter.setPen(QPen(QColor(90, 70, 0), unit));
  painter.setBrush(QColor(250, 200, 20));
  painter.drawRoundedRect(QRectF(2 * unit, 2 * unit, 30 * unit, 30 * unit), 4 * unit, 4 * unit);
  painter.setBrush(QColor(150, 170, 150));
  painter.drawRect(QRectF(9 * unit, 8 * unit, 16 * unit, 9 * unit));
  painter.setBrush(QColor(60, 60, 60));
  for (int port = 0; port < 3; ++port) {
    painter.drawRect(QRectF((7 + port * 8) * unit, 22 * unit, 5 * unit, 5 * unit));
  }
  return pixmap;
}

}  // namespace zevo
