// SPDX-License-Identifier: GPL-3.0-or-later
// Walking the lines from a bracket to its partner, comments left out.
#include "language/BracketMatch.h"

#include <string>

#include "language/ScanCharacter.h"

namespace zevo {
namespace {

// The characters of a line before its comment.
std::int32_t CodeLength(const std::string& line) {
  std::int32_t length = 0;
  for (char c : line) {
    // The comment runs to the end of the line, so brackets after its start are not counted.
    if (ClassifyCharacter(c) == ScanCharacter::kCommentStart) break;
    ++length;
  }
  return length;
}

std::optional<ScanCharacter> BracketAt(const Editor& editor, TextPoint point) {
  if (point.line < 0 || point.line >= editor.LineCount() || point.column < 0) return std::nullopt;
  const std::string line = editor.Line(point.line);
  // Refuses a column past the end of the line as well as one inside the comment, so the index
  // below is in range.
  if (point.column >= CodeLength(line)) return std::nullopt;
  const ScanCharacter kind = ClassifyCharacter(line[static_cast<std::size_t>(point.column)]);
  if (kind != ScanCharacter::kOpenBracket && kind != ScanCharacter::kCloseBracket) {
    return std::nullopt;
  }
  return kind;
}

}  // namespace

bool IsCountedBracket(const Editor& editor, TextPoint point) {
  return BracketAt(editor, point).has_value();
}

std::optional<TextPoint> MatchingBracket(const Editor& editor, TextPoint point) {
  const std::optional<ScanCharacter> start = BracketAt(editor, point);
  if (!start) return std::nullopt;
  const bool forward = *start == ScanCharacter::kOpenBracket;
  // The kind that lowers the depth: going backward from a "]" this is the "[".
  const ScanCharacter closing =
      forward ? ScanCharacter::kCloseBracket : ScanCharacter::kOpenBracket;
  const std::int32_t step = forward ? 1 : -1;
  std::int32_t depth = 0;
  for (std::int32_t index = point.line; index >= 0 && index < editor.LineCount(); index += step) {
    const std::string line = editor.Line(index);
    const std::int32_t code = CodeLength(line);
    // Lines after the first are entered at column 0, or at their last code character going
    // backward. A line without code gives -1 there, and the inner loop is skipped.
    std::int32_t column = index == point.line ? point.column : (forward ? 0 : code - 1);
    for (; column >= 0 && column < code; column += step) {
      const ScanCharacter kind = ClassifyCharacter(line[static_cast<std::size_t>(column)]);
      if (kind == *start) ++depth;
      // The start bracket is read first and makes the depth 1. In "[a[b]c]" from column 0 the
      // depth is 2 at column 2, 1 at column 4 and 0 at column 6, the partner.
      if (kind == closing && --depth == 0) return TextPoint{index, column};
    }
  }
  return std::nullopt;
}

}  // namespace zevo
