// SPDX-License-Identifier: GPL-3.0-or-later
// The bracket that pairs with the one at a point, as the Test run's scan counts brackets.
#include "language/BracketMatch.h"

#include <gtest/gtest.h>

#include <optional>

#include "language/TextEditor.h"

namespace zevo {
namespace {

TEST(MatchingBracket, PairsTheBracketsTheScanCounts) {
  const TextEditor editor(
      "REPEAT 2 [ FORWARD 1\r\n"       // line 0: "[" at 9
      "  REPEAT 3 [ LEFT 1 ] / ]\r\n"  // line 1: "[" at 11, "]" at 20, a "]" in the comment
      "RIGHT 5]\r\n"                   // line 2: "]" inside a word at 7
      "[ *");                          // line 3: "[" at 0 without partner
  const struct {
    TextPoint at;
    std::optional<TextPoint> partner;
  } cases[] = {
      {{0, 9}, TextPoint{2, 7}},   {{2, 7}, TextPoint{0, 9}}, {{1, 11}, TextPoint{1, 20}},
      {{1, 20}, TextPoint{1, 11}}, {{3, 0}, std::nullopt},    {{1, 24}, std::nullopt},
      {{0, 0}, std::nullopt},      {{0, 40}, std::nullopt},   {{9, 0}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchingBracket(editor, c.at), c.partner) << c.at.line << ":" << c.at.column;
  }
  EXPECT_TRUE(IsCountedBracket(editor, {3, 0}));
  EXPECT_FALSE(IsCountedBracket(editor, {1, 24}));
}

}  // namespace
}  // namespace zevo
