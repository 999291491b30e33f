// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of a program line by what the language makes of them, for the editor's colours.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zevo {

enum class SyntaxKind : std::uint8_t {
  kCommand,      // a command word of the table ("]" excepted)
  kNumber,       // a word the translator reads as a number
  kPenWord,      // UP, DOWN, GAMMA, DELTA, EPSILON
  kCompassWord,  // N, W, ... SEE
  kBracket,      // "[" anywhere outside a comment, and the word "]"
  kComment,      // from "/" to the end of the line
  kEndMarker,    // "*"
  kUnknown,      // a word that is neither a number nor in the word table
};

struct SyntaxPart {
  std::int32_t start = 0;  // the index of the part's first character in the line
  std::int32_t length = 0;
  SyntaxKind kind = SyntaxKind::kUnknown;

  friend bool operator==(const SyntaxPart&, const SyntaxPart&) = default;
};

// A whole word as the translator looks it up: a number first, then the word table, the case of a
// to z ignored.
SyntaxKind WordSyntax(std::string_view word);

// The line's parts in order, one character per byte, words as the Test run's scan cuts them (a
// space, "*" or the line's end ends a word; a "[" inside a word is a part of its own and the word
// goes on after it, its pieces all of the word's kind). Spaces belong to no part.
std::vector<SyntaxPart> LineSyntax(std::string_view line);

}  // namespace zevo
