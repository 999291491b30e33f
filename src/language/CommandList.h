// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled drawing program: the records that "Test" files for the preview and the download.
#pragma once

#include <array>
#include <cstdint>

#include "language/ShortText.h"

namespace zevo {

struct CommandRecord {
  ShortText Code;
  ShortText Argument;
};

// 2000 records, indexed 1 to 2000. Records are never cleared: a run overwrites what it files.
class CommandList {
 public:
  static constexpr std::int32_t kCapacity = 2000;

  // index must lie in 1..kCapacity.
  CommandRecord& operator[](std::int32_t index) { return records_.at(ToOffset(index)); }
  const CommandRecord& operator[](std::int32_t index) const { return records_.at(ToOffset(index)); }

 private:
  static std::size_t ToOffset(std::int32_t index) { return static_cast<std::size_t>(index - 1); }
  std::array<CommandRecord, kCapacity> records_{};
};

}  // namespace zevo
