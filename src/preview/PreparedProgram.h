// SPDX-License-Identifier: GPL-3.0-or-later
// The command list read once for a preview run: each record's action, its converted argument,
// FORWARD's pixels and the end index of each repeat.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "language/CommandList.h"
#include "preview/Surface.h"

namespace zevo {

// The characters of the record's Code after the first, converted like an argument: the number
// that a repeat record shares with the end record of its body; none when they do not convert.
std::optional<std::int32_t> LoopNumber(const CommandRecord& record);

enum class RecordAction : std::uint8_t {
  kIgnore,
  kForward,
  kLeft,
  kRight,
  kDirection,
  kPen,
  kRepeat
};

struct PreparedRecord {
  RecordAction action = RecordAction::kIgnore;
  // The first text whose conversion fails when the record is interpreted; interpreting the
  // record then ends the run with that conversion's error.
  std::optional<std::string_view> unconvertible;
  std::int32_t argument = 0;  // the Argument as an integer (a repeat's count)
  std::int32_t pixels = 0;    // FORWARD: the distance in whole pixels
  std::int32_t endIndex = 0;  // repeat: its end record, or CommandCount + 1 when none follows
};

// Everything here is what interpreting a record would compute on each visit; the surface's scale
// does not change during a run. Views into the list stay valid while the list is unchanged.
class PreparedProgram {
 public:
  PreparedProgram(const CommandList& list, std::int32_t commandCount, const Surface& surface);

  const PreparedRecord& operator[](std::int32_t index) const {
    return records_[static_cast<std::size_t>(index)];
  }

 private:
  std::vector<PreparedRecord> records_;  // index 0 unused
};

}  // namespace zevo
