// SPDX-License-Identifier: GPL-3.0-or-later
// The picture that Brick1, the brick control between the buttons, shows.
#pragma once

#include <QPixmap>
#include <QString>

namespace zevo {

// The program's icon as a Qt resource: the SVG of the brick.
QString BrickIconFile();

// A yellow programmable brick with its display and ports, side pixels square.
QPixmap DrawBrickIcon(int side);

}  // namespace zevo
