// SPDX-License-Identifier: GPL-3.0-or-later
// zevoc check: "Test" on a program file, printing the log lines and how the run ended.
#pragma once

#include "cli/Command.h"

namespace zevo::cli {

Command CheckCommand();

}  // namespace zevo::cli
