// SPDX-License-Identifier: GPL-3.0-or-later
// The outer edge of a zevoc run: what it printed reached standard output, and no failed allocation
// ends it without a status line.
#pragma once

#include <functional>

namespace zevo::cli {

// Runs the command line and returns its exit status. An allocation that fails outside an action
// ends it with "failure out of memory" (exit status 1). When standard output could not take
// everything printed there (a full disk), standard error says why and the exit status is 1 unless
// it was already an error. A reader that closes its end of a pipe early (zevoc trace FILE |
// head -n 1) ends zevoc by SIGPIPE, as it ends cat and grep, exit status 141 in the shell; only
// where SIGPIPE is ignored does the write fail and get told as above. Writes beyond a file-size
// limit fail as a full disk does instead of ending the program.
int RunWithCheckedOutput(const std::function<int()>& run);

}  // namespace zevo::cli
