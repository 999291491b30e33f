// SPDX-License-Identifier: GPL-3.0-or-later
// A log list that keeps its lines, for hosts without a window and for tests.
#pragma once

#include <string>
#include <vector>

#include "host/LogList.h"

namespace zevo {

class RecordingLogList : public LogList {
 public:
  void Clear() override { lines_.clear(); }
  void Add(const std::string& line) override { lines_.push_back(line); }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace zevo
