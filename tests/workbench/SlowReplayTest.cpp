// SPDX-License-Identifier: GPL-3.0-or-later
// "Replay slowly": the steps of a Test in the order its preview ran them, and their replay with
// the command's text selected and each move drawn as the preview drew it.
#include "workbench/SlowReplay.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "RecordedWindow.h"
#include "language/TextEditor.h"
#include "preview/RecordingCanvas.h"
#include "preview/TraceLines.h"

namespace zevo {
namespace {

// The workbench after a Test of text.
struct Tested : Window {
  explicit Tested(const std::string& text) : Window(text) { workbench.Button1Click(); }
};

TEST(ReplayLog, KeepsEachRecordInTheOrderThePreviewRanItWithItsMove) {
  // Records: 1 F, 2 D1, 3 R, 4 F, 5 ]1 (passed over with the body), 6 P.
  Tested tested("FORWARD 10 REPEAT 2 [ RIGHT 90 FORWARD 5 ] PEN DOWN *");
  const std::vector<ReplayStep>& steps = tested.workbench.LastReplay().Steps();
  std::vector<std::int32_t> records;
  for (const ReplayStep& step : steps) records.push_back(step.record);
  EXPECT_EQ(records, (std::vector<std::int32_t>{1, 2, 3, 4, 3, 4, 6}));
  EXPECT_TRUE(tested.workbench.LastReplay().Complete());
  // Each FORWARD's move, from where the one before ended; the path recorder heard them too.
  EXPECT_EQ(steps[0], (ReplayStep{1, 0, true, {4, 413}, {4, 367}, false}));
  EXPECT_EQ(steps[3], (ReplayStep{4, 90, true, {4, 367}, {27, 367}, false}));
  EXPECT_EQ(steps[5], (ReplayStep{4, 180, true, {27, 367}, {27, 390}, false}));
  EXPECT_EQ(steps[4].heading, 90);  // the second RIGHT 90 begins where the first left it
  EXPECT_FALSE(steps[1].moves || steps[2].moves || steps[4].moves || steps[6].moves);
  EXPECT_EQ(tested.workbench.LastPreviewPath().Moves(), 3u);
}

TEST(ReplayLog, KeepsItsBoundAndSaysSo) {
  Tested tested("REPEAT 600 [ REPEAT 500 [ FORWARD 0 ] ] *");
  const ReplayLog& replay = tested.workbench.LastReplay();
  EXPECT_EQ(replay.Steps().size(), ReplayLog::kKeptSteps);
  EXPECT_FALSE(replay.Complete());
  EXPECT_EQ(tested.workbench.LastPreviewPath().Moves(), 300000u);
  tested.editor.SetText("FORWARD 1 *");
  tested.workbench.Button1Click();
  EXPECT_TRUE(replay.Complete());
  EXPECT_EQ(replay.Steps().size(), 1u);
}

TEST(ReplayLog, AWorkbenchThatKeepsNoReplaysStillRecordsThePath) {
  Window window("REPEAT 3 [ FORWARD 10 RIGHT 30 ] *");
  window.workbench.KeepReplays(false);
  window.workbench.Button1Click();
  EXPECT_TRUE(window.workbench.LastReplay().Steps().empty());
  EXPECT_EQ(window.workbench.LastPreviewPath().Moves(), 3u);
  window.workbench.KeepReplays(true);
  window.workbench.Button1Click();
  EXPECT_EQ(window.workbench.LastReplay().Steps().size(), 1u + 3 * 2);
}

TEST(SlowReplay, SelectsEachCommandAsItRunsAndDrawsItsMove) {
  const std::string text = "PEN DOWN\r\nREPEAT 2 [ FORWARD 10\r\nRIGHT 90 ] *";
  Tested tested(text);
  TextEditor editor(text);
  std::ostringstream out;
  RecordingCanvas canvas(out);
  SlowReplay replay(tested.workbench.LastReplay(), tested.workbench.Front(), editor, canvas,
                    tested.workbench.DrawingArea(),
                    static_cast<double>(tested.workbench.Turtle().Heading.Value()));
  EXPECT_EQ(replay.TurtleAt(), (PixelPoint{4, 413}));
  out.str("");  // the cleared surface
  std::vector<std::string> selected;
  std::vector<std::string> drawn;
  std::vector<double> headings;
  while (replay.Step()) {
    selected.push_back(editor.SelectedText());
    headings.push_back(replay.Heading());
    std::vector<std::string> lines = TraceLines(out.str());
    out.str("");
    drawn.push_back(lines.empty() ? "" : lines.back());
  }
  EXPECT_TRUE(replay.Done());
  EXPECT_EQ(selected, (std::vector<std::string>{"PEN DOWN", "REPEAT 2", "FORWARD 10", "RIGHT 90",
                                                "FORWARD 10", "RIGHT 90"}));
  EXPECT_EQ(drawn, (std::vector<std::string>{"", "", "line-to 4 367", "", "line-to 50 367", ""}));
  // The turtle turns with each RIGHT, the last one too.
  EXPECT_EQ(headings, (std::vector<double>{0, 0, 0, 90, 90, 180}));
  EXPECT_EQ(replay.TurtleAt(), (PixelPoint{50, 367}));
  EXPECT_FALSE(replay.Step());
}

}  // namespace
}  // namespace zevo
