// SPDX-License-Identifier: GPL-3.0-or-later
// Log lines go into ListBox1 as the editor's 8-bit text.
#include "app/ListBoxLog.h"

#include "app/Windows1252.h"

namespace zevo {

void ListBoxLog::Clear() {
  listBox_.clear();
}

void ListBoxLog::Add(const std::string& line) {
  listBox_.addItem(DecodeWindows1252(line));
}

}  // namespace zevo
