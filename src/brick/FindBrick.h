// SPDX-License-Identifier: GPL-3.0-or-later
// Brick discovery: the serial ports 1 to 4 probed in turn until the brick answers.
#pragma once

#include "brick/HostLoop.h"
#include "brick/TBrick.h"

namespace zevo {

// True when some port opened and its brick answered, and then LinkQuery answered false or
// LinkConfirm true. Pending messages are processed before each port; ComPortNo is left at the
// last port tried, which is the brick's port when it answered.
bool FindBrick(TBrick& tbrick, HostLoop& loop);

}  // namespace zevo
