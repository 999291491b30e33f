// The preview's path on the paper: moves and PEN records in millimetres from the start, at any
// grid step, and the part before a preview error.
#include "workbench/PaperPath.h"

#include <gtest/gtest.h>

#include <string>

#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/FrontEnd.h"
#include "language/TextEditor.h"

namespace zevo {
namespace {

// The Test run's command list of a program, as "Test" files it.
struct TestedProgram {
  explicit TestedProgram(const std::string& text) : editor(text) { front.Button1Click(); }
  PaperPath Path(ImageSize image1) const {
    return PaperPath::OfCommands(front.Commands(), front.CommandCount(), image1);
  }

  TextEditor editor;
  RecordingMessageBox messages;
  RecordingLogList log;
  FrontEnd front{editor, messages, log};
};

void ExpectStroke(const PaperStroke& stroke, PaperPoint from, PaperPoint to, bool penDown) {
  EXPECT_NEAR(stroke.from.eastMm, from.eastMm, 1e-9);
  EXPECT_NEAR(stroke.from.northMm, from.northMm, 1e-9);
  EXPECT_NEAR(stroke.to.eastMm, to.eastMm, 1e-9);
  EXPECT_NEAR(stroke.to.northMm, to.northMm, 1e-9);
  EXPECT_EQ(stroke.penDown, penDown);
}

TEST(PaperPath, TheSquareIsFiftyMillimetresAtEveryGridStep) {
  const TestedProgram square("PEN DOWN REPEAT 4 [ FORWARD 50 RIGHT 90 ] PEN UP *");
  for (const ImageSize image1 : {ImageSize{460, 413}, ImageSize{450, 300}, ImageSize{700, 600}}) {
    SCOPED_TRACE(image1.width);
    const PaperPath path = square.Path(image1);
    ASSERT_EQ(path.Strokes().size(), 4u);
    ExpectStroke(path.Strokes()[0], {0, 0}, {0, 50}, true);
    ExpectStroke(path.Strokes()[1], {0, 50}, {50, 50}, true);
    ExpectStroke(path.Strokes()[2], {50, 50}, {50, 0}, true);
    ExpectStroke(path.Strokes()[3], {50, 0}, {0, 0}, true);
  }
}

TEST(PaperPath, PenRecordsAreKeptWithThePlaceInThePath) {
  const PaperPath path =
      TestedProgram("FORWARD 10 PEN DOWN FORWARD 10 PEN GAMMA PEN UP FORWARD 10 *")
          .Path({460, 413});
  ASSERT_EQ(path.Strokes().size(), 3u);
  EXPECT_EQ(path.Strokes()[0].penDown, false);
  EXPECT_EQ(path.Strokes()[1].penDown, true);
  EXPECT_EQ(path.Strokes()[2].penDown, false);
  // The start marker of the layout, then the three PEN records.
  ASSERT_EQ(path.PenMarks().size(), 4u);
  const auto mark = [&](std::size_t i) { return path.PenMarks()[i]; };
  EXPECT_EQ(mark(1).beforeSegment, 1u);
  EXPECT_TRUE(mark(1).lowers);
  EXPECT_EQ(mark(2).beforeSegment, 2u);
  EXPECT_FALSE(mark(2).lowers || mark(2).lifts);
  EXPECT_TRUE(mark(3).lifts);
  EXPECT_FALSE(mark(0).lowers || mark(0).lifts);
}

TEST(PaperPath, KeepsWhatThePreviewDrewBeforeANegativeRepeat) {
  const PaperPath path =
      TestedProgram("FORWARD 10 REPEAT -2 [ FORWARD 10 ] FORWARD 10 *").Path({460, 413});
  ASSERT_EQ(path.Strokes().size(), 1u);
  ExpectStroke(path.Strokes()[0], {0, 0}, {0, 10}, false);
}

TEST(PaperPath, ADrawingAreaWithoutGridStepHasNoPath) {
  EXPECT_TRUE(TestedProgram("FORWARD 10 *").Path({9, 300}).Empty());
}

}  // namespace
}  // namespace zevo
