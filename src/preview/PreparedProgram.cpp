// SPDX-License-Identifier: GPL-3.0-or-later
// Preparing the command list for a preview run: actions, converted arguments, FORWARD's pixels
// and repeat ends.
#include "preview/PreparedProgram.h"

#include <unordered_map>

#include "language/NumberSyntax.h"
#include "language/RecordCodes.h"

namespace zevo {
namespace {

std::string_view LoopDigits(const ShortText& code) {
  return code.Empty() ? code.View() : code.View().substr(1);
}

bool StartsWith(const ShortText& code, std::string_view first) {
  return code.View().starts_with(first);
}

RecordAction ActionOf(const ShortText& code) {
  if (code == record_code::kForward) return RecordAction::kForward;
  if (code == record_code::kLeft) return RecordAction::kLeft;
  if (code == record_code::kRight) return RecordAction::kRight;
  if (code == record_code::kDirection) return RecordAction::kDirection;
  if (code == record_code::kPen) return RecordAction::kPen;
  if (StartsWith(code, record_code::kRepeat)) return RecordAction::kRepeat;
  return RecordAction::kIgnore;
}

// The end records after the record being prepared, met walking the list backwards: for each loop
// number the nearest one, and the nearest whose loop number does not convert, at which a forward
// search for any end record would stop with the conversion's error.
struct EndRecordsAhead {
  std::unordered_map<std::int32_t, std::int32_t> nearest;
  std::int32_t unconvertibleIndex;
  std::string_view unconvertibleDigits;
};

// The argument of an action record, and FORWARD's distance in pixels.
void PrepareAction(const CommandRecord& record, PreparedRecord& prepared, const Surface& surface) {
  const std::optional<std::int32_t> argument = ParseNumber(record.Argument.View());
  if (!argument) {
    prepared.unconvertible = record.Argument.View();
    return;
  }
  prepared.argument = *argument;
  constexpr long double kOneTenth = 0.1L;
  if (prepared.action == RecordAction::kForward) {
    prepared.pixels = surface.LengthToPixels(TurtleReal(*argument * kOneTenth));
  }
}

}  // namespace

std::optional<std::int32_t> LoopNumber(const CommandRecord& record) {
  return ParseNumber(LoopDigits(record.Code));
}

PreparedProgram::PreparedProgram(const CommandList& list, std::int32_t commandCount,
                                 const Surface& surface)
    : records_(static_cast<std::size_t>(commandCount) + 1) {
  const std::int32_t noEnd = commandCount + 1;
  EndRecordsAhead ahead{{}, noEnd, {}};
  for (std::int32_t index = commandCount; index >= 1; --index) {
    const CommandRecord& record = list[index];
    PreparedRecord& prepared = records_[static_cast<std::size_t>(index)];
    prepared.action = ActionOf(record.Code);
    const std::optional<std::int32_t> loop = LoopNumber(record);
    if (prepared.action == RecordAction::kRepeat) {
      if (!loop) {
        prepared.unconvertible = LoopDigits(record.Code);
        continue;
      }
      auto end = ahead.nearest.find(*loop);
      prepared.endIndex = end == ahead.nearest.end() ? noEnd : end->second;
      if (ahead.unconvertibleIndex < prepared.endIndex) {
        prepared.unconvertible = ahead.unconvertibleDigits;
        continue;
      }
    }
    if (prepared.action != RecordAction::kIgnore) PrepareAction(record, prepared, surface);
    if (!StartsWith(record.Code, record_code::kRepeatEnd)) continue;
    if (loop) {
      ahead.nearest[*loop] = index;
    } else {
      ahead.unconvertibleIndex = index;
      ahead.unconvertibleDigits = LoopDigits(record.Code);
    }
  }
}

}  // namespace zevo
