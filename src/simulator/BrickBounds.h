// SPDX-License-Identifier: GPL-3.0-or-later
// The bounds that the virtual brick's state keeps whatever it is sent: the tests and the fuzz
// target check them after foreign byte code and foreign messages.
#pragma once

#include <string>

#include "simulator/VirtualBrick.h"

namespace zevo {

// The first bound the brick's state breaks, in words; empty when it keeps every one.
std::string BrokenBound(const VirtualBrick& brick);

}  // namespace zevo
