// SPDX-License-Identifier: GPL-3.0-or-later
// A command list filed by hand, record by record, as the front end files a program.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "language/CommandList.h"

namespace zevo {

using Records = std::initializer_list<std::pair<const char*, const char*>>;

// Files the records from command 1 on; gives their count.
inline std::int32_t FileRecords(CommandList& list, Records records) {
  std::int32_t count = 0;
  for (const auto& [code, argument] : records) {
    ++count;
    list[count].Code = code;
    list[count].Argument = argument;
  }
  return count;
}

}  // namespace zevo
