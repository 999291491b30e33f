// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's reading of a line: each part's kind as the Test run's scan and translator see it.
#include "language/LineSyntax.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/WordTable.h"

namespace zevo {
namespace {

using K = SyntaxKind;

TEST(WordSyntax, NamesEveryWordOfTheTableByItsGroup) {
  for (int entry = 1; entry <= static_cast<int>(WordTable.size()); ++entry) {
    const std::string_view word = EntryWord(entry);
    SyntaxKind expected = K::kCompassWord;
    if (entry <= kLastPenEntry) expected = K::kPenWord;
    if (entry <= kLastCommandEntry) expected = K::kCommand;
    if (word == "]") expected = K::kBracket;
    EXPECT_EQ(WordSyntax(word), expected) << word;
  }
}

TEST(WordSyntax, ReadsNumbersAndCaseAsTheTranslatorDoes) {
  const struct {
    const char* word;
    SyntaxKind kind;
  } cases[] = {
      {"forward", K::kCommand},     {"Ssw", K::kCompassWord}, {"gamma", K::kPenWord},
      {"-5", K::kNumber},           {"$FF", K::kNumber},      {"007", K::kNumber},
      {"40000", K::kNumber},  // out of range is still a number: Test names that error itself
      {"10]", K::kUnknown},   // "]" belongs to the word, which is then no number
      {"FORWARD\t10", K::kUnknown}, {"FORWAR", K::kUnknown},  {"\xe9", K::kUnknown},
  };
  for (const auto& c : cases) EXPECT_EQ(WordSyntax(c.word), c.kind) << c.word;
}

TEST(LineSyntax, CutsALineAsTheScanDoes) {
  const struct {
    const char* line;
    std::vector<SyntaxPart> parts;
  } cases[] = {
      {"", {}},
      {"REPEAT 4 [ FORWARD 50 ]",
       {{0, 6, K::kCommand},
        {7, 1, K::kNumber},
        {9, 1, K::kBracket},
        {11, 7, K::kCommand},
        {19, 2, K::kNumber},
        {22, 1, K::kBracket}}},
      // The comment runs from "/" to the end, whatever it holds; a word before it ends there.
      {"PEN UP/ a [ ] * FORWARD", {{0, 3, K::kCommand}, {4, 2, K::kPenWord}, {6, 17, K::kComment}}},
      // "*" ends a word; what follows it is read on.
      {"NNE*xyz", {{0, 3, K::kCompassWord}, {3, 1, K::kEndMarker}, {4, 3, K::kUnknown}}},
      // A "[" lies inside a word without ending it: both pieces take the whole word's kind.
      {"RE[PEAT 2[",
       {{0, 2, K::kCommand},
        {2, 1, K::kBracket},
        {3, 4, K::kCommand},
        {8, 1, K::kNumber},
        {9, 1, K::kBracket}}},
      {"  10]  ", {{2, 3, K::kUnknown}}},
  };
  for (const auto& c : cases) EXPECT_EQ(LineSyntax(c.line), c.parts) << c.line;
}

}  // namespace
}  // namespace zevo
