// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: a recording canvas's output as a list of lines.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace zevo {

inline std::vector<std::string> TraceLines(const std::string& trace) {
  std::vector<std::string> lines;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace zevo
