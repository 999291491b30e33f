// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of telling UTF-8 files from the code page's: the mark, valid multi-byte text, and the
// sequences that make a file not UTF-8.
#include "language/Utf8Document.h"

#include <gtest/gtest.h>

#include "language/CodePage.h"

namespace zevo {
namespace {

struct Case {
  const char* name;
  std::string_view bytes;
  std::optional<std::u32string> characters;
};

class Utf8CharactersTest : public testing::TestWithParam<Case> {};

TEST_P(Utf8CharactersTest, ReadsUtf8FilesOnly) {
  EXPECT_EQ(Utf8Characters(GetParam().bytes), GetParam().characters);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Utf8CharactersTest,
    testing::Values(
        Case{"Mark",
             "\xEF\xBB\xBF"
             "FORWARD 10",
             U"FORWARD 10"},
        Case{"MarkAlone", "\xEF\xBB\xBF", U""},
        Case{"Umlauts", "/ \xC3\xA4\xC3\xB6", U"/ \u00E4\u00F6"},
        Case{"ThreeAndFourBytes", "\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u20AC\U0001F600"},
        Case{"PlainAsciiIsTheCodePages", "FORWARD 10", std::nullopt},
        Case{"CodePageUmlaut", "Gr\xFC\xDF", std::nullopt},
        Case{"CutShortAtTheEnd", "\xC3\xA4\xC3", std::nullopt},
        Case{"OverlongSlash", "\xC3\xA4\xC0\xAF", std::nullopt},
        Case{"Surrogate", "\xC3\xA4\xED\xA0\x80", std::nullopt},
        Case{"BeyondTheLastCharacter", "\xC3\xA4\xF4\x90\x80\x80", std::nullopt},
        Case{"LoneContinuation", "\xC3\xA4\x80", std::nullopt},
        // After the mark, a bad sequence is a replacement character, not a reason to read 8-bit.
        Case{"MarkThenBadByte",
             "\xEF\xBB\xBF"
             "a\xFC"
             "b",
             U"a\uFFFDb"}),
    [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

TEST(ProgramBytes, AUtf8FileInTheCodePageWithAPlaceholderForWhatItLacks) {
  EXPECT_EQ(ProgramBytes("\xEF\xBB\xBF"
                         "FORWARD 10"),
            "FORWARD 10");
  EXPECT_EQ(ProgramBytes("/ \xC3\xBC\xE2\x82\xAC \xE2\x86\x92"),
            std::string("/ \xFC\x80 ") + kPlaceholderByte);
  EXPECT_EQ(ProgramBytes("Gr\xFC\xDF"), "Gr\xFC\xDF");
}

}  // namespace
}  // namespace zevo
