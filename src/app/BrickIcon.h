// The picture that Brick1, the brick control between the buttons, shows.
#pragma once

#include <QPixmap>

namespace zevo {

// A yellow programmable brick with its display and ports, side pixels square.
QPixmap DrawBrickIcon(int side);

}  // namespace zevo
