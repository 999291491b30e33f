// SPDX-License-Identifier: GPL-3.0-or-later
// The placeholders every host fills alike, and a phrase's English wording.
#include "host/Phrase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zevo {
namespace {

// Checks placeholder filling first on plain patterns, then through phrases that take other phrases
// as arguments. Each table row gives one pattern, its arguments and the expected text to a single
// parameterized test. The later tests build phrases from local table texts and compare their
// English wording and their equality.
struct FillCase {
  // Becomes part of the generated test's name, so it must be unique among the rows and hold only
  // letters and digits.
  const char* name;
  const char* pattern;
  std::vector<std::string> arguments;
  const char* filled;
};

class FillPlaceholdersTest : public testing::TestWithParam<FillCase> {};

TEST_P(FillPlaceholdersTest, FillsEachPlaceholderOnce) {
  EXPECT_EQ(FillPlaceholders(GetParam().pattern, GetParam().arguments), GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FillPlaceholdersTest,
    testing::Values(
        FillCase{"InOrder", "Port %1: %2", {"1", "nothing"}, "Port 1: nothing"},
        // A translation may put the arguments in another order, or use one twice.
        FillCase{"Reordered", "%2 / %1 / %2", {"a", "b"}, "b / a / b"},
        // An argument that holds a placeholder of its own is not filled again.
        FillCase{"ArgumentKeepsItsPercent", "%1 and %2", {"%2", "x"}, "%2 and x"},
        FillCase{"MissingArgumentStays", "%1 of %3", {"one"}, "one of %3"},
        FillCase{"PercentSignsThatAreNoPlaceholders", "100 % %p %0 %", {"x"}, "100 % %p %0 %"},
        FillCase{"NinthArgument", "%9", {"1", "2", "3", "4", "5", "6", "7", "8", "nine"}, "nine"},
        FillCase{"UnicodeArgument", "\"%1\" (U+%2)", {"\u00e4", "00E4"}, "\"\u00e4\" (U+00E4)"}),
    [](const testing::TestParamInfo<FillCase>& row) { return row.param.name; });

TEST(PhraseTest, EnglishFillsNestedPhrasesAndKeepsVerbatimTexts) {
  constexpr TableText outer{"Test", "Line %1: %2"};
  constexpr TableText inner{"Test", "%1 mm"};
  // The inner phrase comes out as "%1 mm", its percent sign taken from the verbatim argument.
  // Filling the outer result a second time would wrongly give "Line -7: -7 mm".
  const Phrase phrase(outer, {Phrase::Number(-7), Phrase(inner, {Phrase::Verbatim("%1")})});
  EXPECT_EQ(phrase.English(), "Line -7: %1 mm");
  EXPECT_FALSE(phrase.IsVerbatim());
  EXPECT_TRUE(phrase.Arguments()[0].IsVerbatim());
  EXPECT_EQ(Phrase::Verbatim("a %1 b").English(), "a %1 b");
}

TEST(PhraseTest, PhrasesAreEqualByWordingNotByWhereTheTextIsStored) {
  const std::string context = "Test";
  const std::string english = "pen %1";
  // Same characters as the literals below, but stored in two local strings, so an equality that
  // compared addresses would fail the next check.
  const TableText copied{context.c_str(), english.c_str()};
  EXPECT_EQ(Phrase(TableText{"Test", "pen %1"}, {Phrase::Number(1)}),
            Phrase(copied, {Phrase::Number(1)}));
  EXPECT_NE(Phrase(copied, {Phrase::Number(1)}), Phrase(copied, {Phrase::Number(2)}));
  // Both sides carry the characters "pen %1", yet a table text without arguments must stay
  // distinct from a verbatim one.
  EXPECT_NE(Phrase(copied), Phrase::Verbatim("pen %1"));
}

}  // namespace
}  // namespace zevo
