// SPDX-License-Identifier: GPL-3.0-or-later
// zevoc trace: "Test" on a recording canvas, printing every drawing call and the turtle.
#pragma once

#include "cli/Command.h"

namespace zevo::cli {

Command TraceCommand();

}  // namespace zevo::cli
