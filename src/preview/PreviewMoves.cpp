// SPDX-License-Identifier: GPL-3.0-or-later
// Counting a run's moves body by body instead of repetition by repetition.
#include "preview/PreviewMoves.h"

#include <algorithm>

namespace zevo {
namespace {

// Has to equal the interpreter's count for REPEAT 0, or the total would not match the run.
constexpr std::int32_t kRepetitionsOfZero = 500;

// Compares by division, so the product is formed only when it fits under the limit; the zero test
// also keeps times from dividing by zero.
std::int64_t Capped(std::int64_t moves, std::int64_t times) {
  if (moves == 0 || times == 0) return 0;
  return moves > kMaxPreviewMoves / times ? kMaxPreviewMoves : moves * times;
}

struct Count {
  std::int64_t moves = 0;
  bool endsRun = false;
};

// Visits each body once and multiplies: REPEAT 3 around REPEAT 4 around one FORWARD gives 4, then
// 12.
Count CountRecords(const PreparedProgram& program, std::int32_t first, std::int32_t last) {
  Count count;
  for (std::int32_t index = first; index <= last; ++index) {
    const PreparedRecord& record = program[index];
    if (record.action == RecordAction::kIgnore) continue;
    // Tested before counting, so a FORWARD whose argument does not convert adds no move.
    if (record.unconvertible || (record.action == RecordAction::kRepeat && record.argument < 0)) {
      count.endsRun = true;
      return count;
    }
    if (record.action == RecordAction::kForward) ++count.moves;
    if (record.action != RecordAction::kRepeat) continue;
    // Without an end record endIndex is commandCount + 1, so the body reaches the last record.
    const Count body = CountRecords(program, index + 1, record.endIndex - 1);
    const std::int64_t times = record.argument == 0 ? kRepetitionsOfZero : record.argument;
    count.moves = std::min(count.moves + Capped(body.moves, times), kMaxPreviewMoves);
    if (body.endsRun) {
      count.endsRun = true;
      return count;
    }
    index = record.endIndex;
  }
  return count;
}

}  // namespace

std::int64_t PreviewMoves(const PreparedProgram& program, std::int32_t commandCount) {
  return CountRecords(program, 1, commandCount).moves;
}

}  // namespace zevo
