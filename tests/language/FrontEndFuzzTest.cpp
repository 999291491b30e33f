// SPDX-License-Identifier: GPL-3.0-or-later
// Random texts through whole Test runs: each run ends, reports at most once, stays inside the list.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <string_view>

#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/ErrorCodes.h"
#include "language/FrontEnd.h"
#include "language/TextEditor.h"

namespace zevo {
namespace {

// Words and separators of sound programs, so that runs go on long enough to fill the list.
constexpr std::string_view kWords[] = {
    "FORWARD 10 ",
    "LEFT 90 ",
    "right 45 ",
    "PEN UP ",
    "pen down ",
    "DIRECTION nne ",
    "REPEAT 2 [ FORWARD 10 ] ",
    "FORWARD $7FFF ",
    "/ comment\r\n",
    "\r\n",
    "* ",
};

// Brackets alone, so that some texts get as far as the bracket check.
constexpr std::string_view kBrackets[] = {"[", "]", "[ ", "] ", "REPEAT 2 [ ", "]]"};

// Characters that the scanner treats specially, words in the wrong place, and noise.
constexpr std::string_view kNoise[] = {
    "[",           "]",    "*",    "/",        " ",   "\t",    "\r\n",    "\n",
    "\r",          "\xE9", "\xFF", "$",        "-",   "+",     "0",       "-32768",
    "99999999999", "UP ",  "nne ", "FORWARD ", "XYZ", "$FFFF", "REPEAT ",
};

template <std::size_t N>
std::string_view Pick(const std::string_view (&pieces)[N], std::mt19937& random) {
  return pieces[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

// A third of the texts are sound, a third have stray brackets, a third noise and long words.
std::string RandomText(std::mt19937& random) {
  std::uniform_int_distribution<int> percent(0, 99);
  const int mode = std::uniform_int_distribution<int>(0, 2)(random);
  const int pieces =
      percent(random) < 10 ? 5000 : std::uniform_int_distribution<int>(0, 300)(random);
  std::string text;
  for (int index = 0; index < pieces; ++index) {
    const int draw = percent(random);
    if (mode == 1 && draw < 2) {
      text += Pick(kBrackets, random);
    } else if (mode == 2 && draw < 8) {
      text += std::string(std::uniform_int_distribution<int>(11, 120)(random), 'Q');  // long word
    } else if (mode == 2 && draw < 30) {
      text += Pick(kNoise, random);
    } else {
      text += Pick(kWords, random);
    }
  }
  return text;
}

TEST(FrontEndFuzz, EveryRunEndsWithAtMostOneReportInsideTheList) {
  std::mt19937 random(20261222);
  std::map<int, int> codes;  // how the runs ended, -1 without error
  for (int round = 0; round < 450; ++round) {
    const std::string text = RandomText(random);
    TextEditor editor(text);
    RecordingMessageBox messages;
    RecordingLogList log;
    FrontEnd frontEnd(editor, messages, log);
    frontEnd.Button1Click();
    frontEnd.Button1Click();  // a second run on the state the first one left

    SCOPED_TRACE(testing::Message() << "round " << round);
    ASSERT_LE(messages.Shown().size(), 2u);
    EXPECT_EQ(frontEnd.ErrorRaised(), frontEnd.ReportedCode().has_value());
    EXPECT_EQ(messages.Shown().size(), frontEnd.ErrorRaised() ? 2u : 0u);
    if (frontEnd.ReportedCode()) {
      EXPECT_FALSE(ErrorMessage(*frontEnd.ReportedCode()).English().empty());
      ++codes[*frontEnd.ReportedCode()];
    } else {
      ++codes[-1];
    }
    EXPECT_GE(frontEnd.CommandCount(), 0);
    EXPECT_LE(frontEnd.CommandCount(), CommandList::kCapacity);
    EXPECT_LE(log.Lines().size(), static_cast<std::size_t>(frontEnd.CommandCount()));
    const int textLength = static_cast<int>(editor.Text().size());
    EXPECT_GE(editor.SelectionStart(), 0);
    EXPECT_GE(editor.SelectionLength(), 0);
    EXPECT_LE(editor.SelectionStart() + editor.SelectionLength(), textLength);
  }
  // The texts reach the clean end, the list's limit and the scanner's own checks.
  for (int outcome : {-1, int{kTooManyCommands}, int{kCheckBrackets}, int{kCodeError}}) {
    EXPECT_GT(codes[outcome], 0) << "no run ended with " << outcome;
  }
}

}  // namespace
}  // namespace zevo
