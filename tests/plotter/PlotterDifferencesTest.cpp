// SPDX-License-Identifier: GPL-3.0-or-later
// Where the plotter will do otherwise than the preview: the forward subroutine's 16-bit squares,
// negative distances and REPEAT 0, each named by its program line.
#include "plotter/PlotterDifferences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/TextEditor.h"

namespace zevo {
namespace {

// The square is cut to a signed 16-bit number, and the result is the smallest whole distance whose
// square is at least that. For 260 the cut square is 2064; 45² = 2025 is too small and 46² = 2116
// reaches it, so 46. A zero or negative square is reached at once and gives 0. Squaring also loses
// the sign, so -260 gives 46 too.
TEST(PlotterForwardMm, IsTheDistanceWhoseSquareReachesTheSixteenBitSquare) {
  struct Case {
    std::int16_t argument;
    std::int32_t mm;
  };
  // 182² = 33124 reads -32412, 256² = 65536 reads 0, 257² reads 513, 260² reads 2064, 300² reads
  // 24464; the lowest argument's square 2³⁰ reads 0.
  for (const Case& c : std::vector<Case>{{0, 0},
                                         {1, 1},
                                         {100, 100},
                                         {181, 181},
                                         {-181, 181},
                                         {-10, 10},
                                         {182, 0},
                                         {255, 0},
                                         {256, 0},
                                         {257, 23},
                                         {260, 46},
                                         {-260, 46},
                                         {300, 157},
                                         {32767, 1},
                                         {-32768, 0}}) {
    EXPECT_EQ(PlotterForwardMm(c.argument), c.mm) << c.argument;
  }
}

// Runs a program text through the front end, ready to be searched for differences. The front end
// is declared last because it is built from the three members before it.
struct Differences {
  explicit Differences(const std::string& text) : editor(text), front(editor, messages, log) {
    front.Button1Click();
    // The text must translate without an error, or the warnings would say nothing about it. EXPECT
    // is used because ASSERT cannot be used in a constructor.
    EXPECT_FALSE(front.ErrorRaised()) << text;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const PlotterDifference& difference : FindPlotterDifferences(front))
      texts.push_back(DifferenceText(difference).English());
    return texts;
  }
  TextEditor editor;
  RecordingMessageBox messages;
  RecordingLogList log;
  FrontEnd front;
};

TEST(PlotterDifferences, NameEachRecordsLineAndWhatThePlotterDoes) {
  struct Case {
    const char* text;
    std::vector<std::string> warnings;
  };
  const std::vector<Case> cases{
      {"FORWARD 181 FORWARD -0 LEFT -500 DIRECTION -30 REPEAT 3 [ FORWARD 1 ] *", {}},
      {"PEN DOWN\r\nFORWARD 260 *",
       {"Line 2: the plotter will move about 46 mm for FORWARD 260: its program squares the "
        "distance in 16 bits, which hold no more than 181 squared."}},
      {"FORWARD 200 *",
       {"Line 1: the plotter will not move at all for FORWARD 200: its program squares the "
        "distance in 16 bits, which hold no more than 181 squared."}},
      {"/ back\r\n\r\nFORWARD\r\n-50 *",
       {"Line 3: FORWARD -50 draws backwards in the preview, but the plotter moves forwards."}},
      {"FORWARD -300 *",
       {"Line 1: the plotter will move about 157 mm for FORWARD -300: its program squares the "
        "distance in 16 bits, which hold no more than 181 squared.",
        "Line 1: FORWARD -300 draws backwards in the preview, but the plotter moves forwards."}},
      {"REPEAT 2 [\r\n  REPEAT $0 [ FORWARD 1 ] ] *",
       {"Line 2: REPEAT 0 repeats 500 times in the preview, but without end on the brick."}},
  };
  // Every case builds its own editor and front end, so no records or errors pass from one text to
  // the next.
  for (const Case& c : cases) EXPECT_EQ(Differences(c.text).Texts(), c.warnings) << c.text;
}

}  // namespace
}  // namespace zevo
