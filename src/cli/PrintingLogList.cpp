// SPDX-License-Identifier: GPL-3.0-or-later
// Printing log lines one per line.
#include "cli/PrintingLogList.h"

namespace zevo::cli {

void PrintingLogList::Add(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), out_);
  std::fputc('\n', out_);
}

}  // namespace zevo::cli
