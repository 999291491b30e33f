// SPDX-License-Identifier: GPL-3.0-or-later
// The bracket that pairs with another, as the Test run's scan counts brackets: every "[" and "]"
// outside a comment, across lines, a "]" inside a word too.
#pragma once

#include <cstdint>
#include <optional>

#include "host/Editor.h"

namespace zevo {

struct TextPoint {
  std::int32_t line = 0;    // the editor's line, from 0
  std::int32_t column = 0;  // the character in the line, from 0

  friend bool operator==(const TextPoint&, const TextPoint&) = default;
};

// Whether the character at point is a bracket that the scan counts.
bool IsCountedBracket(const Editor& editor, TextPoint point);

// The partner of the counted bracket at point: forward from a "[", backward from a "]", brackets
// nested between them passed over. Nothing when point holds no counted bracket or when the
// partner is missing.
std::optional<TextPoint> MatchingBracket(const Editor& editor, TextPoint point);

}  // namespace zevo
