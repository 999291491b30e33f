// SPDX-License-Identifier: GPL-3.0-or-later
// The front end's log list over the main window's hidden ListBox1.
#pragma once

#include <QListWidget>
#include <string>

#include "host/LogList.h"

namespace zevo {

class ListBoxLog : public LogList {
 public:
  explicit ListBoxLog(QListWidget& listBox) : listBox_(listBox) {}
  void Clear() override;
  void Add(const std::string& line) override;

 private:
  QListWidget& listBox_;
};

}  // namespace zevo
