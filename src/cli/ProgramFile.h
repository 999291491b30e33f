// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the FILE argument of a zevoc command: a .ZVO program, or standard input for "-".
#pragma once

#include <string>
#include <string_view>

namespace zevo::cli {

// The file's bytes as "Open" reads them (a UTF-8 file in the code page, see Utf8Document.h); throws
// CommandLineError (exit status 2) when it cannot be read or holds more than kLargestProgramFile
// bytes.
std::string ReadProgramFile(std::string_view path);

}  // namespace zevo::cli
