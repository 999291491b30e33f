// SPDX-License-Identifier: GPL-3.0-or-later
// Brick discovery: the serial ports 1 to 4 probed in turn until the brick answers.
#pragma once

#include <functional>

#include "brick/HostLoop.h"
#include "brick/TBrick.h"

namespace zevo {

// Found: some port opened and its brick answered, and then LinkQuery answered false or
// LinkConfirm true. NoFirmware: the brick that answered says its firmware is gone; it takes no
// program, so the link is not checked. CalledOff: the host called the search off while its pending
// messages were processed, between the ports or while it waited on an answer (its window closed,
// or Cancel transfer); nothing more is asked.
enum class BrickSearch { Found, NotFound, NoFirmware, CalledOff };

struct SearchOutcome {
  BrickSearch search;
  TBrick::Int16 port;  // the last port tried: the brick's port when it answered
};

// Pending messages are processed before each port, and calledOff is asked then and after every
// answer waited for; ComPortNo is left at the last port tried.
SearchOutcome FindBrick(
    TBrick& tbrick, HostLoop& loop, const std::function<bool()>& calledOff = [] { return false; });

}  // namespace zevo
