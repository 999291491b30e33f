// SPDX-License-Identifier: GPL-3.0-or-later
// The outline that shows the keyboard's focus on ZEVO's own pictures (Brick1, the drawing): the
// style's focus frame is faint on a picture, or tints all of it.
#pragma once

#include <QPainter>
#include <QWidget>

namespace zevo {

// Paints a 2-pixel outline in the widget's highlight colour just inside its edges.
void PaintFocusOutline(QPainter& painter, const QWidget& widget);

}  // namespace zevo
