// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the preview run: drawing, the turtle left behind, rounding, errors and clamping.
#include "preview/PreviewInterpreter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/ActionError.h"
#include "language/ErrorCodes.h"
#include "preview/FiledRecords.h"
#include "preview/RecordingCanvas.h"
#include "preview/TraceLines.h"

namespace zevo {
namespace {

// Small programs, given as pairs of code and argument, run through the interpreter and are checked
// by what they leave behind: the canvas calls as text lines, the turtle's state, the path reports
// and the error codes. FileRecords turns the pairs into a command list, RunPreview draws it on a
// Surface over a recording canvas, and TraceLines splits the written text for comparison with an
// expected list. PreviewRun holds these parts for one run and sets the surface up before it. The
// batch tests build the same chain by hand, because they need a canvas that counts steps.
class RecordingErrors : public ErrorSink {
 public:
  bool ErrorRaised() const override { return !codes.empty(); }
  void ReportError(int code) override {
    // The first code stays and later ones are dropped, so codes holds at most one entry and
    // ErrorRaised() remains true once it is set.
    if (codes.empty()) codes.push_back(code);
  }
  std::vector<int> codes;
};

// Writes each report of the path port as a line.
class TracePath : public PathSink {
 public:
  explicit TracePath(std::ostream& out) : out_(out) {}
  void Move(PixelPoint from, PixelPoint to, bool penDown) override {
    out_ << "move " << from.x << ' ' << from.y << ' ' << to.x << ' ' << to.y
         << (penDown ? " down" : " up") << '\n';
  }
  void Mark(PenMarkKind kind) override {
    // Indexed by the value of PenMarkKind, so the order here has to follow the enumerators: PEN 1
    // gives "lowers", PEN 0 "lifts" and PEN 2 "other".
    constexpr const char* kKinds[] = {"lowers", "lifts", "other"};
    out_ << "mark " << kKinds[static_cast<int>(kind)] << '\n';
  }

 private:
  std::ostream& out_;
};

// A preview run on a recording canvas after the layout's set-up of a drawing area; Drawing()
// gives the calls after the run's ClearSurface.
class PreviewRun {
 public:
  // withPath: the run reports its path to PathReports().
  explicit PreviewRun(Records records, ImageSize image1 = {460, 413}, bool withPath = false)
      : interpreter_(surface_, errors_, withPath ? &path_ : nullptr) {
    commandCount_ = FileRecords(list_, records);
    surface_.SetUpSurface(image1);
    // Drops the trace of the set-up, so that the next count covers ClearSurface alone.
    out_.str("");
    surface_.ClearSurface();
    // A run begins with the same clearing, so its length in lines, measured here once, tells
    // Drawing() how much to cut from the front.
    clearLines_ = TraceLines(out_.str()).size();
    out_.str("");
  }

  void Run() { interpreter_.RunPreview(list_, commandCount_); }

  std::vector<std::string> Drawing() const {
    std::vector<std::string> lines = TraceLines(out_.str());
    // Needs Run() first: until then the stream is empty, and the erase would reach past the end of
    // the list.
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(clearLines_));
    return lines;
  }
  std::vector<std::string> PathReports() const { return TraceLines(pathOut_.str()); }
  const TurtleState& Turtle() const { return surface_.Turtle(); }
  const std::vector<int>& Errors() const { return errors_.codes; }

 private:
  CommandList list_;
  std::int32_t commandCount_ = 0;
  std::ostringstream out_;
  RecordingCanvas canvas_{out_};
  Surface surface_{canvas_};
  RecordingErrors errors_;
  std::ostringstream pathOut_;
  TracePath path_{pathOut_};
  // Declared after the surface, the error sink and the path because its constructor takes them:
  // members are built in declaration order and destroyed in reverse.
  PreviewInterpreter interpreter_;
  std::size_t clearLines_ = 0;
};

// Lines of trace text, not colours. The moves are grey while the pen is up and navy while it is
// down.
const std::string kPenWidth2 = "pen-width 2";
const std::string kGrey = "pen-colour 128 128 128";
const std::string kNavy = "pen-colour 0 0 128";
const std::string kWhiteBrush = "brush-colour 255 255 255";

// The program text only labels a failure; what runs is the records.
struct DrawingCase {
  const char* program;
  Records records;
  std::vector<std::string> drawing;
};

// An argument of 10 is one grid cell, 46 pixels in an area 460 wide, and heading 0 points up.
// FORWARD 100 therefore goes 460 pixels from y 413 to -47. Headings grow clockwise: DIRECTION 30
// FORWARD 10 ends at x 4 + 46 × sin 30° = 27 and y 413 − 46 × cos 30° = 373.16, drawn as 373.
TEST(PreviewInterpreter, DrawsMovesMarkersAndRepeats) {
  // The pen width is set once for the run and once more for each repetition, which gives the
  // counts for loops that draw nothing: 1 + 5 for REPEAT 5, and 1 + 2 + 4 = 7 for two nested
  // REPEAT 2.
  const DrawingCase cases[] = {
      {"FORWARD 100", {{"F", "100"}}, {kPenWidth2, kGrey, "line-to 4 -47"}},
      {"PEN DOWN FORWARD 100",
       {{"P", "1"}, {"F", "100"}},
       {kPenWidth2, "brush-colour 0 255 0", "ellipse 0 409 8 417", kWhiteBrush, "move-to 4 413",
        kNavy, "line-to 4 -47"}},
      {"DIRECTION 30 FORWARD 10",
       {{"K", "30"}, {"F", "10"}},
       {kPenWidth2, kGrey, "line-to 27 373"}},
      {"RIGHT 90 FORWARD 10", {{"R", "90"}, {"F", "10"}}, {kPenWidth2, kGrey, "line-to 50 413"}},
      {"LEFT 90 FORWARD 1", {{"L", "90"}, {"F", "1"}}, {kPenWidth2, kGrey, "line-to -1 413"}},
      {"REPEAT 4 [ FORWARD 50 RIGHT 90 ]",
       {{"D1", "4"}, {"F", "50"}, {"R", "90"}, {"]1", "0"}},
       {kPenWidth2, kPenWidth2, kGrey, "line-to 4 183", kPenWidth2, kGrey, "line-to 234 183",
        kPenWidth2, kGrey, "line-to 234 413", kPenWidth2, kGrey, "line-to 4 413"}},
      {"REPEAT 2 [ REPEAT 2 [ ] ]: every activation sets the pen width",
       {{"D1", "2"}, {"D2", "2"}, {"]2", "0"}, {"]1", "0"}},
       std::vector<std::string>(7, kPenWidth2)},
      {"REPEAT 5 [ ]", {{"D1", "5"}, {"]1", "0"}}, std::vector<std::string>(6, kPenWidth2)},
      {"PEN GAMMA: a white marker rimmed navy",
       {{"P", "2"}},
       {kPenWidth2, "ellipse 0 409 8 417", kWhiteBrush, "move-to 4 413"}},
      {"FORWARD 10 PEN UP: fuchsia rimmed grey",
       {{"F", "10"}, {"P", "0"}},
       {kPenWidth2, kGrey, "line-to 4 367", "brush-colour 255 0 255", "ellipse 0 363 8 371",
        kWhiteBrush, "move-to 4 367"}},
      {"an end record that closes no repeat is ignored",
       {{"]1", "0"}, {"F", "10"}},
       {kPenWidth2, kGrey, "line-to 4 367"}},
      {"codes that are no action are ignored",
       {{"X", "5"}, {"FF", "10"}, {"", ""}, {"F", "10"}},
       {kPenWidth2, kGrey, "line-to 4 367"}},
      {"REPEAT 3 FORWARD 10 without an end record: the rest is the body",
       {{"D1", "3"}, {"F", "10"}},
       {kPenWidth2, kPenWidth2, kGrey, "line-to 4 367", kPenWidth2, kGrey, "line-to 4 321",
        kPenWidth2, kGrey, "line-to 4 275"}},
      {"an end record with another number does not close the repeat",
       {{"D1", "2"}, {"F", "10"}, {"]2", "0"}, {"F", "10"}},
       {kPenWidth2, kPenWidth2, kGrey, "line-to 4 367", kGrey, "line-to 4 321", kPenWidth2, kGrey,
        "line-to 4 275", kGrey, "line-to 4 229"}},
      {"hexadecimal arguments", {{"K", "$5A"}, {"F", "$A"}}, {kPenWidth2, kGrey, "line-to 50 413"}},
  };
  for (const DrawingCase& c : cases) {
    // A new run for each case, so that no turtle position or trace carries over from the one
    // before.
    PreviewRun run(c.records);
    run.Run();
    EXPECT_EQ(run.Drawing(), c.drawing) << c.program;
    EXPECT_TRUE(run.Errors().empty()) << c.program;
  }
}

// The path hears of more than the canvas shows: FORWARD 0 reports a move whose ends are equal,
// while DIRECTION reports nothing. PEN 2 marks "other" and leaves the pen as it was.
TEST(PreviewInterpreter, ReportsEachMoveAndMarkerToThePath) {
  PreviewRun run({{"F", "10"},
                  {"P", "1"},
                  {"K", "30"},
                  {"F", "10"},
                  {"P", "2"},
                  {"P", "0"},
                  {"F", "0"},
                  {"F", "x"}},
                 {460, 413}, true);
  EXPECT_THROW(run.Run(), ActionError);
  // Each move from the pixel of the last one (or of the marker) to the one its line goes to;
  // the argument that is no integer ends the run before its move.
  const std::vector<std::string> expected = {
      "move 4 413 4 367 up", "mark lowers", "move 4 367 27 327 down",
      "mark other",          "mark lifts",  "move 27 327 27 327 up"};
  EXPECT_EQ(run.PathReports(), expected);
  const std::vector<std::string> drawing = run.Drawing();
  // Ties the two outputs together: the pixel where the second reported move ends is also where a
  // line was drawn, even though the run ended with an error.
  EXPECT_NE(std::find(drawing.begin(), drawing.end(), "line-to 27 327"), drawing.end());
}

// Position and heading are the stored values before any rounding to pixels, hence long double.
struct TurtleCase {
  const char* program;
  Records records;
  long double x;
  long double y;
  long double heading;
  bool penUp;
};

TEST(PreviewInterpreter, LeavesTheTurtleWhereTheLastRecordPutIt) {
  // Headings are not brought back into one turn: four times RIGHT 90 leaves 360, and 500 times
  // RIGHT 1 leaves 500. The hexadecimal y is 413 − 46 × cos 30°, about 373.16, written out to the
  // 40 bits that the turtle keeps.
  const TurtleCase cases[] = {
      {"DIRECTION 30 FORWARD 10", {{"K", "30"}, {"F", "10"}}, 27, 0xba94d7a901p-31L, 30, true},
      {"REPEAT 4 [ FORWARD 50 RIGHT 90 ] closes exactly",
       {{"D1", "4"}, {"F", "50"}, {"R", "90"}, {"]1", "0"}},
       4,
       413,
       360,
       true},
      {"REPEAT 0 [ RIGHT 1 ] is 500 repetitions",
       {{"D1", "0"}, {"R", "1"}, {"]1", "0"}},
       4,
       413,
       500,
       true},
      {"DIRECTION -90 is not reduced", {{"K", "-90"}}, 4, 413, -90, true},
      {"PEN DOWN then PEN GAMMA keeps the pen down", {{"P", "1"}, {"P", "2"}}, 4, 413, 0, false},
      {"PEN DOWN PEN UP", {{"P", "1"}, {"P", "0"}}, 4, 413, 0, true},
  };
  for (const TurtleCase& c : cases) {
    PreviewRun run(c.records);
    run.Run();
    // Compared without a tolerance, so a change in the last stored bit or in the order of the sums
    // can already fail here.
    EXPECT_EQ(run.Turtle().TurtleX.Value(), c.x) << c.program;
    EXPECT_EQ(run.Turtle().TurtleY.Value(), c.y) << c.program;
    EXPECT_EQ(run.Turtle().Heading.Value(), c.heading) << c.program;
    EXPECT_EQ(run.Turtle().PenUp, c.penUp) << c.program;
  }
}

TEST(PreviewInterpreter, HalfPixelTiesOfForwardFollowTheTurtlePrecision) {
  // One cell is 45 pixels here, so these lengths fall on or beside half a pixel. 0.1 is stored
  // slightly high, and 4.5 becomes 5; 0.7 is stored slightly low, and 31.5 becomes 31. 0.5 and 1.5
  // are exact ties and go to the even pixel: 22.5 to 22, 67.5 to 68. Each result is taken from y
  // 413.
  const std::pair<const char*, const char*> cases[] = {{"1", "line-to 4 408"},
                                                       {"5", "line-to 4 391"},
                                                       {"7", "line-to 4 382"},
                                                       {"15", "line-to 4 345"}};
  for (const auto& [argument, line] : cases) {
    PreviewRun run({{"F", argument}}, {450, 413});
    run.Run();
    EXPECT_EQ(run.Drawing(), (std::vector<std::string>{kPenWidth2, kGrey, line}))
        << "FORWARD " << argument << " at grid step 45";
  }
}

// A negative count ends the activation that holds the repeat, and a loop around it starts no
// further repetition, but the records after that loop still run. In the third case the body draws
// to 367 and stops at REPEAT -1; the FORWARD after the outer loop then draws to 321.
TEST(PreviewInterpreter, NegativeRepeatReportsOnceAndTheSurroundingActivationsFinish) {
  const DrawingCase cases[] = {
      {"FORWARD 10 REPEAT -2 [ FORWARD 10 ] FORWARD 10",
       {{"F", "10"}, {"D1", "-2"}, {"F", "10"}, {"]1", "0"}, {"F", "10"}},
       {kPenWidth2, kGrey, "line-to 4 367"}},
      {"REPEAT 2 [ REPEAT -1 [ FORWARD 10 ] ] FORWARD 10",
       {{"D1", "2"}, {"D2", "-1"}, {"F", "10"}, {"]2", "0"}, {"]1", "0"}, {"F", "10"}},
       {kPenWidth2, kPenWidth2, kGrey, "line-to 4 367"}},
      {"REPEAT 2 [ FORWARD 10 REPEAT -1 [ ] FORWARD 10 ] FORWARD 10",
       {{"D1", "2"}, {"F", "10"}, {"D2", "-1"}, {"]2", "0"}, {"F", "10"}, {"]1", "0"}, {"F", "10"}},
       {kPenWidth2, kPenWidth2, kGrey, "line-to 4 367", kGrey, "line-to 4 321"}},
  };
  for (const DrawingCase& c : cases) {
    PreviewRun run(c.records);
    run.Run();
    EXPECT_EQ(run.Drawing(), c.drawing) << c.program;
    // Unlike an argument that cannot be converted, this goes to the error sink and nothing is
    // thrown.
    EXPECT_EQ(run.Errors(), std::vector<int>{kNegativeRepeat}) << c.program;
  }
}

// The drawing is what had reached the canvas when the error came; the last field is the
// exception's exact text.
struct ConversionCase {
  const char* program;
  Records records;
  std::vector<std::string> drawing;
  const char* error;
};

TEST(PreviewInterpreter, ArgumentThatIsNoIntegerEndsTheRunWhenItsRecordIsReached) {
  // The cases pin down when a text is converted. FORWARD sets its pen colour before reading its
  // argument, so a failing one leaves a last grey without a line. A repeat reads its number, its
  // count and the end records up to its own before the first repetition, so a failure there leaves
  // just the run's width.
  const ConversionCase cases[] = {
      {"FORWARD 10 FORWARD (empty)",
       {{"F", "10"}, {"F", ""}, {"F", "10"}},
       {kPenWidth2, kGrey, "line-to 4 367", kGrey},
       "'' is not a valid integer value"},
      {"RIGHT x",
       {{"F", "10"}, {"R", "x"}},
       {kPenWidth2, kGrey, "line-to 4 367"},
       "'x' is not a valid integer value"},
      {"PEN x draws no marker", {{"P", "x"}}, {kPenWidth2}, "'x' is not a valid integer value"},
      {"repeat number that is no integer",
       {{"D", "2"}, {"F", "10"}},
       {kPenWidth2},
       "'' is not a valid integer value"},
      {"the search for the end stops at an end record that is no integer",
       {{"D1", "2"}, {"F", "10"}, {"]x", "0"}, {"]1", "0"}},
       {kPenWidth2},
       "'x' is not a valid integer value"},
      {"an unconvertible end record after the repeat's own end is never read",
       {{"D1", "2"}, {"]1", "0"}, {"]x", "0"}, {"R", "y"}},
       {kPenWidth2, kPenWidth2, kPenWidth2},
       "'y' is not a valid integer value"},
      {"repeat count",
       {{"D1", "z"}, {"]1", "0"}},
       {kPenWidth2},
       "'z' is not a valid integer value"},
      {"a record inside a body fails on its first visit",
       {{"F", "10"}, {"D1", "3"}, {"F", "5"}, {"F", "-"}, {"]1", "0"}},
       {kPenWidth2, kGrey, "line-to 4 367", kPenWidth2, kGrey, "line-to 4 344", kGrey},
       "'-' is not a valid integer value"},
  };
  for (const ConversionCase& c : cases) {
    PreviewRun run(c.records);
    try {
      run.Run();
      // Without this, a run that ended normally would skip the catch block and the missing error
      // would go unnoticed.
      ADD_FAILURE() << c.program << ": the run ended without the conversion error";
    } catch (const ActionError& error) {
      EXPECT_STREQ(error.what(), c.error) << c.program;
    }
    // Checked after the catch: lines gathered before the error must still have been handed to the
    // canvas.
    EXPECT_EQ(run.Drawing(), c.drawing) << c.program;
  }
}

// A recording canvas that also notes how many steps each batch of the run brings.
class BatchCountingCanvas : public RecordingCanvas {
 public:
  using RecordingCanvas::RecordingCanvas;
  void DrawSteps(std::span<const PenStep> steps) override {
    // Notes the size and then passes the steps on, so the trace is still written and can be
    // checked beside the batches.
    batches.push_back(steps.size());
    RecordingCanvas::DrawSteps(steps);
  }
  std::vector<std::size_t> batches;
};

// 3001 widths and lines come in full batches of 1024 calls, the run's width and the first
// repetition's in one step; a marker and the run's end take what has gathered.
TEST(PreviewInterpreter, HandsTheCanvasItsLinesInBatches) {
  CommandList list;
  const std::int32_t count =
      FileRecords(list, {{"D1", "1500"}, {"F", "1"}, {"]1", "0"}, {"P", "1"}, {"F", "1"}});
  std::ostringstream out;
  BatchCountingCanvas canvas(out);
  Surface surface(canvas);
  surface.SetUpSurface({460, 413});
  // Leaves the set-up out of the trace, so that the grid counted below is the one drawn by the
  // run's own clearing.
  out.str("");
  RecordingErrors errors;
  PreviewInterpreter(surface, errors).RunPreview(list, count);
  // The first 1023 steps carry 1024 calls, since two widths share a step. After 2 × 1024 of the
  // 3001 calls, 953 are left when the marker has to be drawn, and the last 1 is the FORWARD after
  // it.
  EXPECT_EQ(canvas.batches, (std::vector<std::size_t>{1023, 1024, 953, 1}));
  const std::vector<std::string> lines = TraceLines(out.str());
  // Green is the brush of the PEN DOWN marker; the start marker of the clearing is red, so this
  // finds the right place.
  const auto marker = std::find(lines.begin(), lines.end(), "brush-colour 0 255 0");
  ASSERT_NE(marker, lines.end());
  EXPECT_EQ(std::count_if(lines.begin(), marker,
                          [](const std::string& line) { return line.starts_with("line-to"); }),
            18 + 1500)
      << "the grid's lines, then the repeat's";
  EXPECT_EQ(std::count(marker, lines.end(), kNavy), 1) << "the one line after the marker";
}

// A loop that draws nothing sets the width in every activation: the calls join in one step, the
// batches still hold 1024 calls, and the trace still shows every call.
TEST(PreviewInterpreter, WidthsSetAgainWithoutALineJoinInOneStep) {
  CommandList list;
  const std::int32_t count = FileRecords(list, {{"D1", "1500"}, {"K", "1"}, {"]1", "0"}});
  std::ostringstream out;
  BatchCountingCanvas canvas(out);
  Surface surface(canvas);
  surface.SetUpSurface({460, 413});
  out.str("");
  RecordingErrors errors;
  PreviewInterpreter(surface, errors).RunPreview(list, count);
  // 1501 width calls make one batch of 1024 and one of 477, and each collapses into a single step.
  EXPECT_EQ(canvas.batches, (std::vector<std::size_t>{1, 1}));
  const std::vector<std::string> lines = TraceLines(out.str());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "pen-width 2"), 1 + 1500);
}

TEST(PreviewInterpreter, CoordinatesBeyondTheIntegerRangeAreClampedAndTheRunGoesOn) {
  PreviewRun run(
      {{"K", "90"}, {"D1", "400"}, {"F", "32767"}, {"]1", "0"}, {"K", "180"}, {"F", "10"}});
  run.Run();
  const std::vector<std::string> drawing = run.Drawing();
  // One width for the run, then a width, a colour and a line for each of 400 repetitions, then a
  // colour and a line for the last move. Each FORWARD 32767 is 3276.7 × 46 = 150728.2 pixels,
  // rounded to 150728 before it is added.
  ASSERT_EQ(drawing.size(), 1u + 400 * 3 + 2);
  EXPECT_EQ(drawing[drawing.size() - 3], "line-to 60291204 413");  // 4 + 400 × 150728
  EXPECT_EQ(drawing.back(), "line-to 60291204 459");
  const long double x = 4 + 400.0L * 150728;
  EXPECT_EQ(run.Turtle().TurtleX.Value(), x);
  // REPEAT 0 stands for 500, so 500 × 30 = 15000 moves put x at about 2.26 × 10^9, above the
  // largest 32-bit integer.
  PreviewRun far({{"K", "90"},
                  {"D1", "0"},
                  {"D2", "30"},
                  {"F", "32767"},
                  {"]2", "0"},
                  {"]1", "0"},
                  {"P", "2"}});
  far.Run();
  const std::vector<std::string> farDrawing = far.Drawing();
  EXPECT_EQ(farDrawing[farDrawing.size() - 4], "line-to 1073741824 413");
  // Both sides of the marker, x − 4 and x + 4, are clamped to 2^30, so its width shrinks to
  // nothing.
  EXPECT_EQ(farDrawing[farDrawing.size() - 3], "ellipse 1073741824 409 1073741824 417");
  // The clamp applies to the pixels handed to the canvas; the turtle keeps its full position.
  EXPECT_EQ(far.Turtle().TurtleX.Value(), 4 + 15000.0L * 150728);
}

}  // namespace
}  // namespace zevo
