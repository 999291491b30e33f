// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the translator: the kind and place of each word, and how commands are filed.
#include "language/Translator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/RecordingLogList.h"
#include "language/ErrorCodes.h"

namespace zevo {
namespace {

// Keeps the first code of a run, as the reporter does.
class FirstErrorSink : public ErrorSink {
 public:
  bool ErrorRaised() const override { return code.has_value(); }
  void ReportError(int reported) override {
    if (!code) code = reported;
  }
  std::optional<int> code;
};

// The sink and the log stand before the translator because members are built in the order of their
// declaration and the translator is given both. Each test gets a new fixture, so record count,
// loop depth and first error code start afresh.
struct TranslatorFixture : ::testing::Test {
  FirstErrorSink errors;
  RecordingLogList log;
  Translator translator{errors, log};
};

// One word in one place. A row with accepted false and no code expects a silent refusal, while a
// row with a code expects the translator to report it itself. The field translated holds what
// TranslatedWord() gives afterwards, also for refused words.
struct TranslateCase {
  std::string_view word;
  bool argumentExpected;
  bool accepted;
  std::string_view translated;
  std::optional<int> code;
};

using TranslateWord = TranslatorFixture;

// A table word of the wrong kind is refused but still leaves its upper-case spelling behind, as
// "nnw" gives "NNW" where a command is due. A number out of range or an unknown word leaves an
// empty text.
TEST_F(TranslateWord, ChecksTheKindOfWordAgainstItsPlace) {
  const TranslateCase cases[] = {
      // Command words where a command is due; the code always comes from the table form.
      {"FORWARD", false, true, "F", std::nullopt},
      {"forward", false, true, "F", std::nullopt},
      {"Forward", false, true, "F", std::nullopt},
      {"direction", false, true, "K", std::nullopt},
      {"REPEAT", false, true, "D", std::nullopt},
      {"]", false, true, "]", std::nullopt},
      // Arguments: numbers exactly as written, parameter words translated.
      {"10", true, true, "10", std::nullopt},
      {"+5", true, true, "+5", std::nullopt},
      {"$10", true, true, "$10", std::nullopt},
      {"$1f", true, true, "$1f", std::nullopt},
      {"00000000050", true, true, "00000000050", std::nullopt},
      {"32767", true, true, "32767", std::nullopt},
      {"-32768", true, true, "-32768", std::nullopt},
      {"$7FFF", true, true, "$7FFF", std::nullopt},
      {"$FFFF8000", true, true, "$FFFF8000", std::nullopt},
      {"up", true, true, "0", std::nullopt},
      {"nne", true, true, "23", std::nullopt},
      {"N", true, true, "0", std::nullopt},
      // Numbers outside -32768 .. 32767, whatever the place.
      {"32768", true, false, "", kNumberOutOfRange},
      {"-32769", true, false, "", kNumberOutOfRange},
      {"$8000", true, false, "", kNumberOutOfRange},
      {"$FFFFFFFF", true, true, "$FFFFFFFF", std::nullopt},
      {"40000", false, false, "", kNumberOutOfRange},
      // A word of the wrong kind for its place.
      {"UP", false, false, "UP", kUnknownCommand},
      {"nnw", false, false, "NNW", kUnknownCommand},
      {"5", false, false, "5", kWrongNumber},
      {"LEFT", true, false, "LEFT", kUnknownParameter},
      {"]", true, false, "]", kUnknownParameter},
      // Unknown words are refused without a report here.
      {"NORTH", true, false, "", std::nullopt},
      {"NORTH", false, false, "", std::nullopt},
      {"99999999999", true, false, "", std::nullopt},
      {"1O", true, false, "", std::nullopt},
      {"FORWARD\t10", false, false, "", std::nullopt},
  };
  for (const TranslateCase& c : cases) {
    // The sink keeps its first code, so a shared one would carry an earlier row's code into the
    // later rows.
    FirstErrorSink sink;
    Translator fresh{sink, log};
    if (c.argumentExpected) {
      // Filing a command is what makes the translator expect an argument. If this failed, the row
      // would test the word in the wrong place, hence ASSERT.
      ASSERT_TRUE(fresh.FileWord("FORWARD"));
    }
    EXPECT_EQ(fresh.TranslateWord(c.word), c.accepted) << "word «" << c.word << "»";
    EXPECT_EQ(fresh.TranslatedWord(), c.translated) << "word «" << c.word << "»";
    EXPECT_EQ(sink.code, c.code) << "word «" << c.word << "»";
  }
}

using FileWord = TranslatorFixture;

// Ten words make five records. Only the kind of a word is checked against its place, not whether
// it suits the command: FORWARD takes UP and files "0", and DIRECTION takes 400.
TEST_F(FileWord, PairsEachCommandWithTheWordAfterItWhateverTheCommand) {
  const std::string_view words[] = {"FORWARD", "UP",   "PEN", "7",   "DIRECTION",
                                    "400",     "left", "90",  "PEN", "UP"};
  for (std::string_view word : words) {
    ASSERT_TRUE(translator.FileWord(word)) << word;
  }
  // The loop below reads records 1 to 5, so a wrong count ends the test first.
  ASSERT_EQ(translator.CommandCount(), 5);
  const std::pair<std::string_view, std::string_view> expected[] = {
      {"F", "0"}, {"P", "7"}, {"K", "400"}, {"L", "90"}, {"P", "0"}};
  for (int index = 1; index <= 5; ++index) {
    // Records count from 1, the expected pairs from 0.
    EXPECT_EQ(translator.Commands()[index].Code, expected[index - 1].first);
    EXPECT_EQ(translator.Commands()[index].Argument, expected[index - 1].second);
  }
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"F 0", "P 7", "K 400", "L 90", "P 0"}));
}

// The argument has eleven characters, so the stored copy loses its last digit: "00000000050"
// becomes "0000000005".
TEST_F(FileWord, CutsTheStoredArgumentToTenCharactersButLogsAllOfIt) {
  ASSERT_TRUE(translator.FileWord("FORWARD"));
  ASSERT_TRUE(translator.FileWord("00000000050"));
  EXPECT_EQ(translator.Commands()[1].Argument, "0000000005");
  EXPECT_EQ(translator.LogLine(), "F 00000000050");
}

TEST_F(FileWord, OverwritesOnlyWhatItFiles) {
  ASSERT_TRUE(translator.FileWord("FORWARD"));
  ASSERT_TRUE(translator.FileWord("10"));
  // Resetting the count does not clear the records, so the next command goes into record 1 again.
  // ExpectCommand() sets the place separately. RIGHT then replaces the code "F" by "R", and the
  // old "10" stays until an argument is filed.
  translator.ResetCommandCount();
  translator.ExpectCommand();
  ASSERT_TRUE(translator.FileWord("RIGHT"));
  EXPECT_EQ(translator.Commands()[1].Code, "R");
  EXPECT_EQ(translator.Commands()[1].Argument, "10") << "an argument is only written when filed";
  EXPECT_TRUE(translator.ArgumentExpected());
}

// TranslateWord refuses NORTH without a report, so the code seen here is the general kCodeError.
// The pending FORWARD still waits for its argument, and nothing is logged because a record is
// logged only once it is complete.
TEST_F(FileWord, RefusedWordLeavesTheStateAsItWas) {
  ASSERT_TRUE(translator.FileWord("FORWARD"));
  EXPECT_FALSE(translator.FileWord("NORTH"));
  EXPECT_EQ(errors.code, kCodeError);
  EXPECT_EQ(translator.CommandCount(), 1);
  EXPECT_TRUE(translator.ArgumentExpected());
  EXPECT_TRUE(log.Lines().empty());
}

// UP is a known word in the wrong place, so the translator has already reported kUnknownCommand,
// unlike the unknown NORTH above, which ends in kCodeError.
TEST_F(FileWord, ReportsOnlyTheTranslatorsCodeForAWordItRefused) {
  EXPECT_FALSE(translator.FileWord("UP"));
  EXPECT_EQ(errors.code, kUnknownCommand);
}

// The words are filed in order; log holds one line per finished record and loopDepth the depth
// after the last word.
struct LoopCase {
  std::vector<std::string_view> words;
  std::vector<std::string> log;
  std::int32_t loopDepth;
};

// REPEAT raises the depth and then takes it as its number; "]" takes the current depth and then
// lowers it. Two nested repeats give D1, D2, ]2, ]1, and the next REPEAT is D1 again. A "]" needs
// no argument word and is logged with "0".
TEST_F(FileWord, NumbersRepeatsByDepthAndClosesTheInnermostOpenOne) {
  const LoopCase cases[] = {
      {{"REPEAT", "3", "REPEAT", "2", "FORWARD", "1", "]", "]", "REPEAT", "2", "LEFT", "90", "]"},
       {"D1 3", "D2 2", "F 1", "]2 0", "]1 0", "D1 2", "L 90", "]1 0"},
       0},
      // Nothing guards the numbers: a stray "]" goes below zero, an unclosed repeat stays open.
      {{"]", "]"}, {"]0 0", "]-1 0"}, -2},
      {{"REPEAT", "3", "FORWARD", "10"}, {"D1 3", "F 10"}, 1},
  };
  for (const LoopCase& c : cases) {
    FirstErrorSink sink;
    RecordingLogList lines;
    // The depth lives in the translator, so each case needs its own; the second case ends at -2
    // and would shift the numbers of the third.
    Translator fresh{sink, lines};
    for (std::string_view word : c.words) {
      ASSERT_TRUE(fresh.FileWord(word)) << word;
    }
    EXPECT_EQ(lines.Lines(), c.log);
    EXPECT_EQ(fresh.LoopDepth(), c.loopDepth);
    // Unbalanced repeats raise no error while words are filed, so all three cases expect none.
    EXPECT_FALSE(sink.code);
  }
}

// A "]" is a whole record in one word, so kCapacity words fill the list exactly.
TEST_F(FileWord, RefusesTheCommandAfterTheLastRecordOfTheList) {
  for (std::int32_t index = 1; index <= CommandList::kCapacity; ++index) {
    ASSERT_TRUE(translator.FileWord("]"));
  }
  EXPECT_FALSE(translator.FileWord("FORWARD"));
  EXPECT_EQ(errors.code, kTooManyCommands);
  EXPECT_EQ(translator.CommandCount(), CommandList::kCapacity);
  // The first "]" is numbered 0 and each further one is one lower, so record n holds 1 - n. The
  // code "]-1999" is therefore record 2000, and this line must change together with the capacity.
  EXPECT_EQ(translator.Commands()[CommandList::kCapacity].Code, "]-1999");
}

}  // namespace
}  // namespace zevo
