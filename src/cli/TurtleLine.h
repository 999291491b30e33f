// SPDX-License-Identifier: GPL-3.0-or-later
// The turtle line of zevoc: where a Test run left the turtle.
#pragma once

#include <functional>

#include "workbench/Workbench.h"

namespace zevo::cli {

// Runs the action, then prints "turtle X Y HEADING up|down" (%.17g) on standard output, also when
// the action ends with an exception, which then goes on.
void RunThenPrintTurtle(const Workbench& workbench, const std::function<void()>& action);

}  // namespace zevo::cli
