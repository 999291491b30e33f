// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden log list ListBox1: one line per complete command pair.
#pragma once

#include <string>

namespace zevo {

class LogList {
 public:
  virtual ~LogList() = default;
  virtual void Clear() = 0;
  virtual void Add(const std::string& line) = 0;
};

}  // namespace zevo
