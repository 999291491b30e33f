// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the word table's order and matching, and of what each word translates into.
#include "language/WordTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "language/TranslationTable.h"

namespace zevo {
namespace {

// The position of a word is its entry number, counted from 1: seven command words take 1 to 7 and
// 21 parameter words take 8 to 28. Moving a word changes the numbers that FindWordEntry returns.
TEST(WordTable, HoldsTheCommandWordsFirstThenTheParameterWords) {
  const std::string_view commands[] = {"FORWARD", "LEFT",      "RIGHT", "REPEAT",
                                       "PEN",     "DIRECTION", "]"};
  const std::string_view parameters[] = {"UP",  "DOWN", "GAMMA", "DELTA", "EPSILON", "N",   "W",
                                         "E",   "S",    "NW",    "NE",    "SW",      "SE",  "NNW",
                                         "NWW", "SSW",  "SWW",   "NNE",   "NEE",     "SSE", "SEE"};
  int entry = 1;
  for (std::string_view word : commands) {
    EXPECT_EQ(EntryWord(entry), word);
    EXPECT_EQ(KindOfEntry(entry), WordKind::kCommand) << word;
    ++entry;
  }
  for (std::string_view word : parameters) {
    EXPECT_EQ(EntryWord(entry), word);
    EXPECT_EQ(KindOfEntry(entry), WordKind::kParameter) << word;
    ++entry;
  }
  // The counter stands one past the last word checked, so this fails if the table holds a word
  // that neither list names.
  EXPECT_EQ(entry - 1, static_cast<int>(WordTable.size()));
}

struct LookUpCase {
  std::string_view word;
  std::optional<int> entry;
};

// A shorter or longer word does not match, nor does one with a blank at its end; there is no
// prefix search or trimming. EPSILON is the fifth parameter word, hence 7 + 5 = 12.
TEST(WordTable, MatchesWholeWordsIgnoringTheCaseOfAToZOnly) {
  const LookUpCase cases[] = {
      {"FORWARD", 1},
      {"forward", 1},
      {"Forward", 1},
      {"dIrEcTiOn", 6},
      {"]", 7},
      {"epsilon", 12},
      {"n", 13},
      {"sEe", 28},
      {"FORWAR", std::nullopt},
      {"FORWARDS", std::nullopt},
      {"FORWARD ", std::nullopt},
      {"FOR\tWARD", std::nullopt},
      {"NORTH", std::nullopt},
      {"]]", std::nullopt},
      {"[", std::nullopt},
      {"", std::nullopt},
      // Bytes outside a to z have no case: neither a Latin-1 capital nor a lower letter matches.
      {"\xC9", std::nullopt},
      {"FORWARD\xE9", std::nullopt},
      // The neighbours of the letters in the code table have no case either.
      {"@", std::nullopt},
      {"`", std::nullopt},
  };
  for (const LookUpCase& c : cases) {
    EXPECT_EQ(FindWordEntry(c.word), c.entry) << "word «" << c.word << "»";
  }
}

struct TranslationCase {
  std::string_view word;
  std::optional<std::string_view> translation;
};

// The lookup wants the table's upper-case spelling, so "forward" finds nothing. "]" is a word of
// the table without a translation. Bearings go in steps of 22.5 degrees with halves rounded up:
// NNE is 23, NEE 67.5 becomes 68. UP and N both give "0", so a translation alone does not tell
// which word was meant.
TEST(TranslationTable, GivesCodesPenNumbersAndBearings) {
  const TranslationCase cases[] = {
      {"FORWARD", "F"},
      {"LEFT", "L"},
      {"RIGHT", "R"},
      {"REPEAT", "D"},
      {"PEN", "P"},
      {"DIRECTION", "K"},
      {"]", std::nullopt},
      {"UP", "0"},
      {"DOWN", "1"},
      {"GAMMA", "2"},
      {"DELTA", "3"},
      {"EPSILON", "4"},
      {"N", "0"},
      {"NNE", "23"},
      {"NE", "45"},
      {"NEE", "68"},
      {"E", "90"},
      {"SEE", "113"},
      {"SE", "135"},
      {"SSE", "158"},
      {"S", "180"},
      {"SSW", "203"},
      {"SW", "225"},
      {"SWW", "248"},
      {"W", "270"},
      {"NWW", "293"},
      {"NW", "315"},
      {"NNW", "338"},
      {"forward", std::nullopt},
      {"10", std::nullopt},
  };
  for (const TranslationCase& c : cases) {
    EXPECT_EQ(TranslationOf(c.word), c.translation) << "word «" << c.word << "»";
  }
}

}  // namespace
}  // namespace zevo
