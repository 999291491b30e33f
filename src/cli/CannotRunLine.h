// SPDX-License-Identifier: GPL-3.0-or-later
// The event line of an instruction the virtual brick could not run, as zevoc brick and simulate
// print it.
#pragma once

#include <string>

#include "simulator/VirtualBrick.h"

namespace zevo::cli {

// "cannot-run task 3 0012 a1 7f 2.130" (in a subroutine "task 3 subroutine 2 0004 …", from a
// message "message 91 07 …"): where, the bytes in hex, and the seconds since start.
std::string CannotRunLine(const CannotRun& refused, SimTime start = SimTime{0});

}  // namespace zevo::cli
