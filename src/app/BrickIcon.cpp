// SPDX-License-Identifier: GPL-3.0-or-later
// The brick picture is the program's icon, rendered from its SVG, so that it scales with the
// screen and the desktop shows the same brick.
#include "app/BrickIcon.h"

#include <QPainter>
#include <QSvgRenderer>

namespace zevo {

QString BrickIconFile() {
  return QStringLiteral(":/zevo/org.zevo.zevo.svg");
}

QPixmap DrawBrickIcon(int side) {
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  QSvgRenderer renderer(BrickIconFile());
  renderer.render(&painter);
  return pixmap;
}

}  // namespace zevo
