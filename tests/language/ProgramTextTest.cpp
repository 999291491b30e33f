// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of a program file's text: line breaks, NUL bytes, and the editor holding the text.
#include "language/ProgramText.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "language/TextEditor.h"

namespace zevo {
namespace {

using namespace std::string_view_literals;

struct BytesCase {
  std::string_view bytes;
  std::string_view text;  // as the editor holds it
  std::vector<std::string> lines;
};

TEST(ProgramText, ReadsEachSpellingOfALineBreakAsOneAndStopsAtNul) {
  const BytesCase cases[] = {
      {"", "", {}},
      {"*", "*", {"*"}},
      {"A\r\nB", "A\r\nB", {"A", "B"}},
      {"A\nB\n", "A\r\nB\r\n", {"A", "B"}},
      {"A\rB\r", "A\r\nB\r\n", {"A", "B"}},
      // LF CR is two breaks; CR CR LF a lone CR and a pair.
      {"A\n\rB", "A\r\n\r\nB", {"A", "", "B"}},
      {"A\r\r\nB", "A\r\n\r\nB", {"A", "", "B"}},
      // Only one last empty line is not a line.
      {"A\r\n\r\n", "A\r\n\r\n", {"A", ""}},
      {"\r\n", "\r\n", {""}},
      {"\n\n", "\r\n\r\n", {"", ""}},
      {"A\0B\r\nC"sv, "A", {"A"}},
      {"\0*"sv, "", {}},
      {"A\r\0\nB"sv, "A\r\n", {"A"}},
      // Every other byte is a character of its line, tabs and 8-bit bytes included.
      {"\tF\xE9\xFF\x01", "\tF\xE9\xFF\x01", {"\tF\xE9\xFF\x01"}},
  };
  for (const BytesCase& c : cases) {
    std::string text = ReadProgramText(c.bytes);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(ProgramLines(text), c.lines);
    EXPECT_EQ(ProgramLines(c.bytes), c.lines) << "lines read straight from the bytes";
  }
}

TEST(TextEditor, HoldsTheTextAsOpenedAndRecordsTheSelection) {
  TextEditor editor("LEFT 90\nFORWARD 1O *\n");
  EXPECT_EQ(editor.LineCount(), 2);
  EXPECT_EQ(editor.Line(1), "FORWARD 1O *");
  EXPECT_EQ(editor.Text(), "LEFT 90\r\nFORWARD 1O *\r\n");
  EXPECT_FALSE(editor.HasFocus());
  editor.Select(17, 2);
  EXPECT_EQ(editor.SelectedText(), "1O");
  editor.Select(40, 2);
  EXPECT_EQ(editor.SelectedText(), "");
}

}  // namespace
}  // namespace zevo
