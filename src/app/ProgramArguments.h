// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the program: zevo [FILE], zevo -h|--help, zevo -V|--version, and Qt's own
// options.
#pragma once

#include <optional>
#include <string>

namespace zevo {

struct ProgramArguments {
  std::optional<std::string> file;  // opened as Open opens a file
  std::optional<int> exitStatus;    // set when the program ends without a window
};

// Parses the arguments before any window exists, so that --help and --version need no display.
// Prints the usage or the version on standard output, a bad command line on standard error with
// exit status 2.
ProgramArguments ParseProgramArguments(int argc, const char* const* argv);

}  // namespace zevo
