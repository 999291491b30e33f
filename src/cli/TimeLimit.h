// SPDX-License-Identifier: GPL-3.0-or-later
// zevoc's --time-limit S: the Test's preview ends as a failure once it has run S seconds.
#pragma once

#include "cli/CommandLine.h"
#include "workbench/Workbench.h"

namespace zevo::cli {

inline constexpr OptionSpec kTimeLimitOption{"--time-limit", true};

// Without the option the preview runs to its end, however long it takes. Throws CommandLineError
// for a value that is no whole number of seconds from 1 to 86400.
void ApplyTimeLimit(const CommandLine& commandLine, Workbench& workbench);

}  // namespace zevo::cli
