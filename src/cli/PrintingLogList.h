// SPDX-License-Identifier: GPL-3.0-or-later
// The log list ListBox1 for zevoc: every line is printed as it is added.
#pragma once

#include <cstdio>
#include <string>

#include "host/LogList.h"

namespace zevo::cli {

class PrintingLogList : public LogList {
 public:
  explicit PrintingLogList(std::FILE* out) : out_(out) {}
  void Clear() override {}  // what was printed stays printed
  void Add(const std::string& line) override;

 private:
  std::FILE* out_;
};

}  // namespace zevo::cli
