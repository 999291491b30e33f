// SPDX-License-Identifier: GPL-3.0-or-later
// The line that error 32 belongs to: the first REPEAT whose count reads negative.
#include "language/ErrorLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/TextEditor.h"

namespace zevo {
namespace {

TEST(NegativeRepeatLine, IsTheLineOfTheFirstNegativeCountsRepeatWord) {
  const struct {
    std::string_view text;
    std::optional<std::int32_t> line;
  } cases[] = {
      {"FORWARD 10 REPEAT 0 [ LEFT 1 ] *", std::nullopt},
      {"REPEAT 2 [ FORWARD 1 ]\r\nREPEAT 0 [\r\n  REPEAT -3 [ ] ]\r\nREPEAT -1 [ ] *", 2},
      {"REPEAT $FFFFFFFF [ ] *", 0},           // -1 in hexadecimal
      {"REPEAT 5 [ ] REPEAT\r\n-2 [ ] *", 0},  // the line of the command word, not its count
  };
  for (const auto& c : cases) {
    TextEditor editor(c.text);
    RecordingMessageBox messages;
    RecordingLogList log;
    FrontEnd front(editor, messages, log);
    front.Button1Click();
    ASSERT_FALSE(front.ErrorRaised()) << c.text;
    EXPECT_EQ(NegativeRepeatLine(front), c.line) << c.text;
  }
}

}  // namespace
}  // namespace zevo
