// SPDX-License-Identifier: GPL-3.0-or-later
// Brick1's picture with a lamp for the virtual brick's state, and the tooltip that names it.
#pragma once

#include <QPixmap>
#include <QString>

#include "workbench/BrickDriver.h"

namespace zevo {

// The brick picture with a lamp on its display: grey idle, green running, red halted.
QPixmap DrawBrickStateIcon(int side, BrickActivity activity);
QString BrickStateTip(BrickActivity activity);
// The lamp yellow: a transfer is on its way.
QPixmap DrawBrickTransferIcon(int side);

}  // namespace zevo
