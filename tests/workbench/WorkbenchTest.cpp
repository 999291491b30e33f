// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the window's workbench: Test, errors, the pen, and the layout.
#include "workbench/Workbench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/ErrorCodes.h"
#include "language/TextEditor.h"
#include "preview/RecordingCanvas.h"
#include "preview/Surface.h"
#include "preview/TraceLines.h"

#include "RecordedWindow.h"

namespace zevo {
namespace {

// FORWARD 10 moves the turtle 46 units, so FORWARD 100 moves it 460: from 413 at the bottom to
// -47. The line is recorded beyond the top edge, not cut off there.
TEST(Workbench, TestDrawsThePreviewAfterACleanScan) {
  Window window("PEN DOWN FORWARD 100 *");
  window.workbench.Button1Click();
  EXPECT_FALSE(window.workbench.Front().ErrorRaised());
  EXPECT_EQ(window.LastDrawn(2), (std::vector<std::string>{"pen-colour 0 0 128", "line-to 4 -47"}));
  EXPECT_FALSE(window.workbench.Turtle().PenUp);
  EXPECT_EQ(window.workbench.Turtle().TurtleY.Value(), -47);
}

TEST(Workbench, EveryTestStartsWithThePenLifted) {
  Window window("PEN DOWN *");
  window.workbench.Button1Click();
  // Without a lowered pen left by the first run, the check after the second would prove nothing.
  ASSERT_FALSE(window.workbench.Turtle().PenUp);
  window.editor.SetText("FORWARD 10 *");
  window.workbench.Button1Click();
  EXPECT_TRUE(window.workbench.Turtle().PenUp);
  EXPECT_EQ(window.LastDrawn(2),
            (std::vector<std::string>{"pen-colour 128 128 128", "line-to 4 367"}));
}

// The bracket is found in the scan, before any preview starts, so even the valid FORWARD 10 in
// front of it is not drawn.
TEST(Workbench, AScanErrorLeavesTheDrawingAlone) {
  Window window("FORWARD 10 ]");
  window.workbench.Button1Click();
  EXPECT_EQ(window.workbench.Front().ReportedCode(), kProblemWithBrackets);
  EXPECT_TRUE(window.Drawing().empty());
}

// Unlike a scan error, the negative count only shows up while the preview runs. The first FORWARD
// 10 is already drawn, from 413 to 367, and stays; the one after the loop never runs, or the last
// line would end at 321.
TEST(Workbench, NegativeRepeatSelectsTheWholeTextAndKeepsWhatWasDrawn) {
  const std::string text = "FORWARD 10\r\nREPEAT -2 [ FORWARD 10 ] FORWARD 10 *";
  Window window(text);
  window.workbench.Button1Click();
  EXPECT_EQ(window.workbench.Front().ReportedCode(), kNegativeRepeat);
  EXPECT_EQ(window.editor.SelectionStart(), 0);
  // The selection length counts the carriage return and the line feed as well.
  EXPECT_EQ(window.editor.SelectionLength(), static_cast<int>(text.size()));
  EXPECT_EQ(window.messages.Shown(),
            std::vector<std::string>{"Error : Number of REPEATs must be positive!"});
  EXPECT_EQ(window.LastDrawn(3),
            (std::vector<std::string>{"pen-width 2", "pen-colour 128 128 128", "line-to 4 367"}));
}

// The grid step is a tenth of the width, 700 / 10 = 70, and the turtle returns to the bottom edge
// at 600. The drawing ends with the marker there, so the old line is not drawn again.
TEST(Workbench, LayoutWipesThePreviewAndScalesToTheNewWidth) {
  Window window("FORWARD 10 *");
  window.workbench.Button1Click();
  window.workbench.SetUpSurface({700, 600});
  EXPECT_EQ(window.workbench.Turtle().GridStep, 70);
  EXPECT_EQ(window.workbench.Turtle().TurtleY.Value(), 600);
  EXPECT_EQ(window.LastDrawn(2),
            (std::vector<std::string>{"brush-colour 255 0 0", "ellipse 4 600 12 592"}));
}

}  // namespace
}  // namespace zevo
