// SPDX-License-Identifier: GPL-3.0-or-later
// The most bytes that a program file may hold, for every reader of program files.
#pragma once

#include <cstddef>

namespace zevo {

// 4 MiB: room for the 2000 lines that a Test scans at 2000 characters each with their line breaks,
// while an input without end (a device, a pipe that goes on) stops being read in a moment.
inline constexpr std::size_t kLargestProgramFile = std::size_t{4} * 1024 * 1024;

}  // namespace zevo
