// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's path of the last Test on the paper: moves and PEN records in millimetres from the
// start at any grid step, the part before a preview error, and repeats in bounded memory.
#include "workbench/PaperPath.h"

#include <gtest/gtest.h>

#include <numeric>
#include <ostream>
#include <string>

#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/TextEditor.h"
#include "preview/RecordingCanvas.h"
#include "preview/Surface.h"
#include "workbench/Workbench.h"

namespace zevo {
namespace {

// A window's workbench whose Test draws on a canvas that shows nothing, with its observer's count.
struct TestedProgram {
  explicit TestedProgram(const std::string& text, ImageSize image1 = Surface::kDesignedArea)
      : editor(text) {
    workbench.AddPreviewObserver([this] { ++told; });
    workbench.SetUpSurface(image1);
    workbench.Button1Click();
  }
  const PaperPath& Path() const { return workbench.LastPreviewPath(); }

  TextEditor editor;
  RecordingMessageBox messages;
  RecordingLogList log;
  std::ostream nowhere{nullptr};
  RecordingCanvas canvas{nowhere};
  Workbench workbench{editor, messages, log, canvas};
  int told = 0;
};

void ExpectStroke(const PaperStroke& stroke, PaperPoint from, PaperPoint to, bool penDown) {
  EXPECT_NEAR(stroke.from.eastMm, from.eastMm, 1e-9);
  EXPECT_NEAR(stroke.from.northMm, from.northMm, 1e-9);
  EXPECT_NEAR(stroke.to.eastMm, to.eastMm, 1e-9);
  EXPECT_NEAR(stroke.to.northMm, to.northMm, 1e-9);
  EXPECT_EQ(stroke.penDown, penDown);
}

double TotalLength(const PaperPath& path) {
  const auto& lengths = path.LengthMmByAngle();
  return std::accumulate(lengths.begin(), lengths.end(), 0.0);
}

TEST(PaperPath, TheSquareIsFiftyMillimetresAtEveryGridStep) {
  for (const ImageSize image1 :
       {Surface::kDesignedArea, ImageSize{450, 300}, ImageSize{700, 600}}) {
    SCOPED_TRACE(image1.width);
    const TestedProgram square("PEN DOWN REPEAT 4 [ FORWARD 50 RIGHT 90 ] PEN UP *", image1);
    const PaperPath& path = square.Path();
    ASSERT_EQ(path.Strokes().size(), 4u);
    ExpectStroke(path.Strokes()[0], {0, 0}, {0, 50}, true);
    ExpectStroke(path.Strokes()[1], {0, 50}, {50, 50}, true);
    ExpectStroke(path.Strokes()[2], {50, 50}, {50, 0}, true);
    ExpectStroke(path.Strokes()[3], {50, 0}, {0, 0}, true);
    EXPECT_EQ(path.Moves(), 4u);
    EXPECT_NEAR(path.LengthMmByAngle()[0], 200.0, 1e-9);
  }
}

TEST(PaperPath, PenRecordsAreCountedByWhatTheyDoToThePen) {
  const TestedProgram program("FORWARD 10 PEN DOWN FORWARD 10 PEN GAMMA PEN UP FORWARD 10 *");
  const PaperPath& path = program.Path();
  ASSERT_EQ(path.Strokes().size(), 3u);
  EXPECT_EQ(path.Strokes()[0].penDown, false);
  EXPECT_EQ(path.Strokes()[1].penDown, true);
  EXPECT_EQ(path.Strokes()[2].penDown, false);
  EXPECT_EQ(path.Moves(), 3u);
  EXPECT_EQ(path.Pens().lowers, 1u);
  EXPECT_EQ(path.Pens().lifts, 1u);
}

TEST(PaperPath, IsWhatTheLastTestDrewAndTheObserversHearOfEveryTest) {
  struct Case {
    const char* program;
    bool previewed;
    std::size_t strokes;
  };
  const Case cases[] = {
      {"FORWARD 10 *", true, 1},
      {"*", true, 0},                                                 // a preview without moves
      {"FORWARD 10 REPEAT -2 [ FORWARD 10 ] FORWARD 10 *", true, 1},  // drawn up to the error
      {"FORWARD 1O *", false, 0},                                     // no preview
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    TestedProgram tested("FORWARD 20 RIGHT 90 FORWARD 20 *");
    tested.editor.SetText(c.program);
    tested.workbench.Button1Click();
    EXPECT_EQ(tested.told, 2);
    EXPECT_EQ(tested.Path().Empty(), !c.previewed);
    EXPECT_EQ(tested.Path().Strokes().size(), c.strokes);
    if (c.strokes == 1) ExpectStroke(tested.Path().Strokes()[0], {0, 0}, {0, 10}, false);
  }
}

TEST(PaperPath, ADrawingAreaWithoutGridStepHasNoPath) {
  EXPECT_TRUE(TestedProgram("FORWARD 10 *", {9, 300}).Path().Empty());
}

// The polygon of 360 sides runs round 694 times: its strokes are kept once, every move counts.
TEST(PaperPath, RepeatsKeepEachStrokeOnceAndCountEveryMove) {
  const TestedProgram polygon("REPEAT 0 [ REPEAT 0 [ FORWARD 10 RIGHT 7 ] ] *");
  const PaperPath& path = polygon.Path();
  EXPECT_EQ(path.Moves(), 250000u);
  EXPECT_EQ(path.UnkeptMoves(), 0u);
  EXPECT_LT(path.Strokes().size(), 1000u);
  std::uint64_t times = 0;
  for (const PaperStroke& stroke : path.Strokes()) times += stroke.times;
  EXPECT_EQ(times, path.Moves());
  // FORWARD 10 is 46 pixels at the designed size, 10 mm.
  EXPECT_NEAR(TotalLength(path), 250000 * 10.0, 250000 * 0.2);
}

}  // namespace
}  // namespace zevo
