// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the Test run: scanning into words, error order and selection, limits, the preview.
#include "language/FrontEnd.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/ErrorCodes.h"
#include "language/TextEditor.h"

namespace zevo {
namespace {

// One editor with its front end, run once on construction.
struct TestRun {
  explicit TestRun(std::string_view text, TestRunHooks* hooks = nullptr)
      : editor(text), frontEnd(editor, messages, log, hooks) {
    frontEnd.Button1Click();
  }

  // Records 1 to CommandCount as "Code Argument".
  std::vector<std::string> Records() const {
    std::vector<std::string> records;
    for (std::int32_t index = 1; index <= frontEnd.CommandCount(); ++index) {
      const CommandRecord& record = frontEnd.Commands()[index];
      records.push_back(record.Code.Str() + " " + record.Argument.Str());
    }
    return records;
  }

  TextEditor editor;
  RecordingMessageBox messages;
  RecordingLogList log;
  FrontEnd frontEnd;
};

struct ScanCase {
  std::string_view text;
  std::optional<int> code;
  int start;  // the selection the report made
  int length;
  std::vector<std::string> records;
};

void ExpectRun(const ScanCase& c) {
  TestRun run(c.text);
  SCOPED_TRACE(testing::Message() << "text «" << c.text << "»");
  EXPECT_EQ(run.frontEnd.ReportedCode(), c.code);
  EXPECT_EQ(run.frontEnd.ErrorRaised(), c.code.has_value());
  if (c.code) {
    EXPECT_EQ(run.editor.SelectionStart(), c.start);
    EXPECT_EQ(run.editor.SelectionLength(), c.length);
    ASSERT_EQ(run.messages.Shown().size(), 1u);
    EXPECT_EQ(run.messages.Shown()[0], "Error : " + std::string(ErrorMessage(*c.code).English()));
  } else {
    EXPECT_TRUE(run.messages.Shown().empty());
  }
  EXPECT_EQ(run.Records(), c.records);
}

TEST(Scanner, CutsTheTextIntoWordsAtSpacesStarsAndLineEnds) {
  const ScanCase cases[] = {
      {"FORWARD 10 *", {}, 0, 0, {"F 10"}},
      {"FORWARD 10*", {}, 0, 0, {"F 10"}},
      {"FORWARD\r\n10\r\n*", {}, 0, 0, {"F 10"}},
      {"  FORWARD   10  *  ", {}, 0, 0, {"F 10"}},
      // Text behind a "*" is scanned like any other.
      {"FORWARD 10 * LEFT 90 *", {}, 0, 0, {"F 10", "L 90"}},
      // The last word of the text is ended only by a space or "*" behind it on its own line.
      {"FORWARD 10 * RIGHT", {}, 0, 0, {"F 10"}},
      {"FORWARD 10 *\r\nRIGHT", {}, 0, 0, {"F 10"}},
      {"forward 10 Forward 20 *", {}, 0, 0, {"F 10", "F 20"}},
      {"PEN UP DIRECTION NNE FORWARD N *", {}, 0, 0, {"P 0", "K 23", "F 0"}},
      {"FORWARD 00000000050 *", {}, 0, 0, {"F 0000000005"}},
      // "[" belongs to no word and ends none; "]" is a character of the word it stands in.
      {"FOR[WARD 10 ] *", {}, 0, 0, {"F 10", "]0 0"}},
      {"[ ] *", {}, 0, 0, {"]0 0"}},
      {"REPEAT 4[ FORWARD 10 ] *", {}, 0, 0, {"D1 4", "F 10", "]1 0"}},
      {"REPEAT 3 FORWARD 10 *", {}, 0, 0, {"D1 3", "F 10"}},
      {"REPEAT 3 [ REPEAT 2 [ FORWARD 1 ] ] REPEAT 2 [ LEFT 90 ] *",
       {},
       0,
       0,
       {"D1 3", "D2 2", "F 1", "]2 0", "]1 0", "D1 2", "L 90", "]1 0"}},
  };
  for (const ScanCase& c : cases) ExpectRun(c);
}

TEST(Scanner, ReadsTheRestOfALineAfterASlashAsAComment) {
  const ScanCase cases[] = {
      {"FORWARD 10 / a comment\r\n*", {}, 0, 0, {"F 10"}},
      // A word pending before the comment is ended at the start of the next line.
      {"FORWARD 10/ a comment\r\n*", {}, 0, 0, {"F 10"}},
      {"/ FORWARD 10 ] [ XYZ\r\nLEFT 90 *", {}, 0, 0, {"L 90"}},
      {"/ * only a comment", kMissingEndMarker, 0, 17, {}},
      {"FORWARD 10 / *", kMissingEndMarker, 8, 5, {"F 10"}},
      {"FORWARD 10/*", kMissingEndMarker, 8, 3, {"F "}},
  };
  for (const ScanCase& c : cases) ExpectRun(c);
}

TEST(Scanner, SelectsTheWordThatARefusedWordReportStandsFor) {
  const ScanCase cases[] = {
      {"FORWARD 1O *", kCodeError, 8, 2, {"F "}},
      {"LEFT 90\r\nFORWARD 1O *", kCodeError, 17, 2, {"L 90", "F "}},
      // A word ended by its line end is selected with the first character of the line break.
      {"FORWARD 10 XYZ\r\n*", kCodeError, 11, 4, {"F 10"}},
      {"FORWARD 10 XYZ\r\n\r\n*", kCodeError, 11, 4, {"F 10"}},
      // ... and with a comment behind it, the comment too.
      {"FORWARD 1O/ note\r\n*", kCodeError, 8, 9, {"F "}},
      // A tab is a character of the word.
      {"FORWARD\t10 *", kCodeError, 0, 10, {}},
      {"FORWARD 10\t*", kCodeError, 8, 3, {"F "}},
      {"REPEAT 4[FORWARD 10 ] *", kCodeError, 7, 9, {"D1 "}},
      {"FORWARD NORTH *", kCodeError, 8, 5, {"F "}},
      {"FORWARD 99999999999 *", kCodeError, 8, 11, {"F "}},
      {"FORWARD 32768 *", kNumberOutOfRange, 8, 5, {"F "}},
      {"FORWARD -32769 *", kNumberOutOfRange, 8, 6, {"F "}},
      {"FORWARD 32767 LEFT -32768 *", {}, 0, 0, {"F 32767", "L -32768"}},
      {"UP 10", kUnknownCommand, 0, 2, {}},
      {"FORWARD LEFT *", kUnknownParameter, 8, 4, {"F "}},
      {"REPEAT 2 [ FORWARD ] *", kUnknownParameter, 19, 1, {"D1 2", "F "}},
      {"5 10 *", kWrongNumber, 0, 1, {}},
      {"FORWARD 10 $10 20 *", kWrongNumber, 11, 3, {"F 10"}},
  };
  for (const ScanCase& c : cases) ExpectRun(c);
}

TEST(Scanner, ChecksBracketsThenTheEndMarkerThenTheLastArgument) {
  const ScanCase cases[] = {
      // A "]" with no "[" open stops the scan at once, the caret before it or after the word's
      // characters in front of it.
      {"FORWARD 10 ] *", kProblemWithBrackets, 11, 0, {"F 10"}},
      {"FORWARD ] *", kProblemWithBrackets, 8, 0, {"F "}},
      {"FORWARD 10 AB] *", kProblemWithBrackets, 11, 2, {"F 10"}},
      // From the last word begun up to the last character of the text.
      {"REPEAT 4 [ FORWARD 10\r\n*", kCheckBrackets, 19, 4, {"D1 4", "F 10"}},
      {"REPEAT 4 [ FORWARD 10", kCheckBrackets, 19, 1, {"D1 4", "F "}},
      {"FOR[WARD 10 *", kCheckBrackets, 9, 3, {"F 10"}},
      {"FORWARD 10", kMissingEndMarker, 8, 1, {"F "}},
      {"   ", kMissingEndMarker, 0, 2, {}},
      // The text ends while the command filed last waits for its argument.
      {"FORWARD *", kMissingParameter, 0, 8, {"F "}},
      {"FORWARD 10 * LEFT 90", kMissingParameter, 18, 1, {"F 10", "L "}},
      {"REPEAT 2 [ FORWARD 10 ] REPEAT *",
       kMissingParameter,
       24,
       7,
       {"D1 2", "F 10", "]1 0", "D1 "}},
  };
  for (const ScanCase& c : cases) ExpectRun(c);
}

TEST(Scanner, ReportsOnlyTheFirstErrorOfARun) {
  const ScanCase cases[] = {
      {"XYZ FORWARD 10 ] *", kCodeError, 0, 3, {}},
      {"XYZ\r\n]", kCodeError, 0, 4, {}},
      {"UP ] [[ *", kUnknownCommand, 0, 2, {}},
      {"FORWARD 10 XYZ\r\nLEFT 90 *", kCodeError, 11, 4, {"F 10"}},
  };
  for (const ScanCase& c : cases) ExpectRun(c);
}

TEST(Scanner, EmptyEditorHasNoCodeAndSelectsNothing) {
  for (std::string_view text : {"", "\0FORWARD 10 *"}) {
    ExpectRun({text, kNoCode, 0, 0, {}});
  }
  ExpectRun({"\r\n", kMissingEndMarker, 0, 0, {}});
}

std::string Lines(int count, std::string_view line) {
  std::string text;
  for (int index = 0; index < count; ++index) text += std::string(line) + "\r\n";
  return text;
}

TEST(Scanner, ScansTwoThousandLinesAndRefusesMoreBeforeScanning) {
  TestRun full(Lines(1999, "PEN UP") + "*");
  EXPECT_FALSE(full.frontEnd.ErrorRaised());
  EXPECT_EQ(full.frontEnd.CommandCount(), 1999);

  TestRun tooLong(Lines(2000, "XYZ") + "*");
  EXPECT_EQ(tooLong.frontEnd.ReportedCode(), kTooManyLines);
  EXPECT_EQ(tooLong.editor.SelectionStart(), 0);
  EXPECT_EQ(tooLong.editor.SelectionLength(), 0);
  EXPECT_TRUE(tooLong.log.Lines().empty());
}

TEST(Scanner, FilesTwoThousandCommandsAndRefusesTheNext) {
  std::string commands;
  for (int index = 0; index < CommandList::kCapacity; ++index) commands += "PEN UP ";
  TestRun full(commands + "*");
  EXPECT_FALSE(full.frontEnd.ErrorRaised());
  EXPECT_EQ(full.frontEnd.CommandCount(), CommandList::kCapacity);
  EXPECT_EQ(full.log.Lines().size(), static_cast<std::size_t>(CommandList::kCapacity));

  TestRun tooMany(commands + "FORWARD 10 *");
  EXPECT_EQ(tooMany.frontEnd.ReportedCode(), kTooManyCommands);
  EXPECT_EQ(tooMany.frontEnd.CommandCount(), CommandList::kCapacity);
  EXPECT_EQ(tooMany.editor.SelectedText(), "FORWARD");
  EXPECT_EQ(tooMany.frontEnd.Commands()[CommandList::kCapacity].Code, "P");
}

TEST(Scanner, LogsEachPairWhenItIsComplete) {
  TestRun run("REPEAT 4 [ FORWARD 10 ] LEFT");
  EXPECT_EQ(run.log.Lines(), (std::vector<std::string>{"D1 4", "F 10", "]1 0"}));
  EXPECT_EQ(run.frontEnd.Translation().LogLine(), "]1 0");
}

TEST(Scanner, SetsThePositionsAsTheTextCountsItsCharacters) {
  // Character j of line i sits at the characters of the lines before it + 2 i + j.
  TestRun run("PEN\r\nUP\r\n\r\n* PEN UP");
  EXPECT_EQ(run.frontEnd.ScanPosition(), 3 + 2 + 0 + 2 * 3 + 8);
  EXPECT_EQ(run.frontEnd.WordStart(), 3 + 2 + 0 + 2 * 3 + 7);
  EXPECT_EQ(run.frontEnd.CurrentWord(), "UP");
  EXPECT_TRUE(run.frontEnd.WordPending());
  EXPECT_EQ(run.frontEnd.ReportedCode(), kMissingParameter);
  EXPECT_EQ(run.editor.SelectedText(), "U");
}

TEST(Scanner, KeepsWhereEachCommandStandsThroughItsArgument) {
  // A "[" inside a word lies between its characters; a word can end on the next line.
  TestRun run("FORWARD 10 REPEAT 2\r\nLE[FT  9 ] / FORWARD 5\r\nPEN\r\n UP FORWARD 3 *");
  ASSERT_FALSE(run.frontEnd.ErrorRaised());
  const std::vector<std::pair<std::string, std::int32_t>> expected{
      {"FORWARD 10", 0}, {"REPEAT 2", 0},   {"LE[FT  9", 1},
      {"]", 1},          {"PEN\r\n UP", 2}, {"FORWARD 3", 3}};
  ASSERT_EQ(run.frontEnd.CommandCount(), static_cast<std::int32_t>(expected.size()));
  for (std::int32_t index = 1; index <= run.frontEnd.CommandCount(); ++index) {
    const CommandSource& source = run.frontEnd.Source(index);
    const auto& [text, line] = expected[static_cast<std::size_t>(index - 1)];
    EXPECT_EQ(run.editor.Text().substr(static_cast<std::size_t>(source.start),
                                       static_cast<std::size_t>(source.length)),
              text);
    EXPECT_EQ(source.line, line) << text;
  }
}

// Records what the run asks of the pen and the preview, in order with the log's clearing.
class RecordingHooks : public TestRunHooks, public RecordingLogList {
 public:
  void ResetPen() override { events.push_back("ResetPen"); }
  void RunPreview() override {
    events.push_back("RunPreview");
    if (previewError && frontEnd != nullptr) frontEnd->ReportError(*previewError);
  }
  void Clear() override {
    events.push_back("Clear");
    RecordingLogList::Clear();
  }
  std::vector<std::string> events;
  std::optional<int> previewError;
  FrontEnd* frontEnd = nullptr;
};

struct HookedRun {
  explicit HookedRun(std::string_view text) : editor(text) { hooks.frontEnd = &frontEnd; }
  TextEditor editor;
  RecordingMessageBox messages;
  RecordingHooks hooks;
  FrontEnd frontEnd{editor, messages, hooks, &hooks};
};

TEST(TestRun, LiftsThePenFirstAndDrawsOnlyAfterARunWithoutError) {
  HookedRun clean("FORWARD 10 *");
  clean.frontEnd.Button1Click();
  EXPECT_EQ(clean.hooks.events, (std::vector<std::string>{"ResetPen", "Clear", "RunPreview"}));

  for (std::string_view text : {"FORWARD 1O *", "FORWARD 10", "FORWARD *", "", "FORWARD 10 ] *"}) {
    HookedRun failed(text);
    failed.frontEnd.Button1Click();
    EXPECT_EQ(failed.hooks.events, (std::vector<std::string>{"ResetPen", "Clear"})) << text;
  }
}

TEST(TestRun, PreviewErrorSelectsTheWholeTextAndIsTheOnlyReport) {
  HookedRun run("REPEAT -1 [ FORWARD 10 ] *\r\n");
  run.hooks.previewError = kNegativeRepeat;
  run.frontEnd.Button1Click();
  run.frontEnd.ReportError(kCodeError);
  EXPECT_EQ(run.frontEnd.ReportedCode(), kNegativeRepeat);
  EXPECT_EQ(run.editor.SelectionStart(), 0);
  EXPECT_EQ(run.editor.SelectionLength(), 28);
  EXPECT_EQ(run.messages.Shown(),
            (std::vector<std::string>{"Error : Number of REPEATs must be positive!"}));
}

TEST(TestRun, GivesTheEditorTheFocusSoThatTheSelectionShows) {
  TestRun run("FORWARD 1O *");
  EXPECT_TRUE(run.editor.HasFocus());
}

TEST(TestRun, StartsEachRunAfreshButKeepsRecordsItDoesNotOverwrite) {
  TestRun run("FORWARD 10 LEFT 20 XYZ *");
  ASSERT_EQ(run.frontEnd.ReportedCode(), kCodeError);
  run.editor.SetText("PEN UP *");
  run.frontEnd.Button1Click();
  EXPECT_FALSE(run.frontEnd.ReportedCode());
  EXPECT_FALSE(run.frontEnd.ErrorRaised());
  EXPECT_EQ(run.Records(), (std::vector<std::string>{"P 0"}));
  EXPECT_EQ(run.frontEnd.Commands()[2].Code, "L");
  EXPECT_EQ(run.frontEnd.Commands()[2].Argument, "20");
  EXPECT_EQ(run.log.Lines(), (std::vector<std::string>{"P 0"}));
}

TEST(TestRun, KeepsASelectionInsideTheTextWhenNoWordWasBegun) {
  // WordStart keeps the value of the run before, far behind the new text.
  TestRun run("FORWARD 10 XYZ *");
  run.editor.SetText("  ");
  run.frontEnd.Button1Click();
  EXPECT_EQ(run.frontEnd.ReportedCode(), kMissingEndMarker);
  EXPECT_EQ(run.editor.SelectionStart(), 2);
  EXPECT_EQ(run.editor.SelectionLength(), 0);
}

}  // namespace
}  // namespace zevo
