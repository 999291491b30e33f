// SPDX-License-Identifier: GPL-3.0-or-later
// The lamp sits on the brick's display, where a user looks for the brick's state.
#include "app/BrickStateIcon.h"

#include <QPainter>

#include "app/BrickIcon.h"
#include "app/BrickTexts.h"
#include "app/Translated.h"

namespace zevo {

namespace {

// Draws the brick picture with a coloured lamp over it and picks the matching tooltip. The state
// and transfer icons differ only in the colour they pass to DrawBrickLamp, so the lamp's place and
// size are set here alone.
QPixmap DrawBrickLamp(int side, const QColor& lamp) {
  QPixmap pixmap = DrawBrickIcon(side);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The lamp is laid out on a 34-unit grid: with side 68 a unit is 2 pixels, the centre (34, 25)
  // and the radius 7.
  const qreal unit = side / 34.0;
  painter.setPen(QPen(QColor(30, 30, 30), unit));
  painter.setBrush(lamp);
  painter.drawEllipse(QPointF(17 * unit, 12.5 * unit), 3.5 * unit, 3.5 * unit);
  return pixmap;
}

}  // namespace

QPixmap DrawBrickStateIcon(int side, BrickActivity activity) {
  QColor lamp(110, 110, 110);
  if (activity == BrickActivity::Running) lamp = QColor(0, 200, 0);
  if (activity == BrickActivity::Halted) lamp = QColor(230, 0, 0);
  return DrawBrickLamp(side, lamp);
}

QPixmap DrawBrickTransferIcon(int side) {
  return DrawBrickLamp(side, QColor(255, 200, 0));
}

QString BrickStateTip(BrickActivity activity) {
  switch (activity) {
    case BrickActivity::Running:
      return Translated(brick_texts::kRunningTip);
    case BrickActivity::Halted:
      return Translated(brick_texts::kHaltedTip);
    case BrickActivity::Idle:
      break;
  }
  return Translated(brick_texts::kIdleTip);
}

}  // namespace zevo
