// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the surface: the set-up's trace, clearing, and lengths in pixels.
#include "preview/Surface.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "preview/RecordingCanvas.h"
#include "preview/TraceLines.h"

namespace zevo {
namespace {

// The trace of SetUpSurface on a recording canvas for a drawing area of the given size.
struct SetUpTrace {
  // The set-up runs in the constructor's body, when out, canvas and surface already exist; their
  // declaration order matters, as each is built on the one before.
  explicit SetUpTrace(ImageSize image1) { surface.SetUpSurface(image1); }
  std::vector<std::string> Lines() const { return TraceLines(out.str()); }

  std::ostringstream out;
  RecordingCanvas canvas{out};
  Surface surface{canvas};
};

// Counting starts at 1, so no line is expected at 0 unless the step is 0, and a count of 0 gives
// an empty list.
std::vector<std::string> GridLines(int count, int step, int length, bool vertical) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) {
    const std::string at = std::to_string(i * step);
    const std::string end = std::to_string(length);
    lines.push_back(vertical ? "move-to " + at + " 0" : "move-to 0 " + at);
    lines.push_back(vertical ? "line-to " + at + " " + end : "line-to " + end + " " + at);
  }
  return lines;
}

// The whole trace of a set-up: border, grid, label, start, marker.
std::vector<std::string> ExpectedSetUp(ImageSize image1, int step, int rows) {
  // The border rectangle keeps its size whatever the area is; the grid and the start follow the
  // area.
  std::vector<std::string> lines{"pen-width 1", "pen-colour 0 0 0", "brush-colour 255 255 255",
                                 "rectangle 0 0 700 600", "pen-colour 192 192 192"};
  for (const std::string& line : GridLines(10, step, image1.height, true)) lines.push_back(line);
  for (const std::string& line : GridLines(rows, step, image1.width, false)) lines.push_back(line);
  const std::string startY = std::to_string(image1.height);
  // The start marker has the start point as its lower left corner, unlike the markers of a run,
  // which are centred on the turtle.
  for (const std::string& line :
       {std::string("pen-colour 0 0 128"), std::string("text-out 23 25 1 cm"),
        "move-to 4 " + startY, std::string("brush-colour 255 0 0"),
        "ellipse 4 " + startY + " 12 " + std::to_string(image1.height - 8)}) {
    lines.push_back(line);
  }
  return lines;
}

struct GeometryCase {
  const char* what;
  ImageSize image1;
  int gridStep;
  int horizontalLines;
};

TEST(Surface, SetUpDrawsGridLabelAndStartMarkerForTheAreaSize) {
  // The step is a tenth of the width in whole pixels, and the rows are the height divided by the
  // step: 467 gives 46, and 413 / 46 gives 8. A width of 9 gives step 0, where the ten vertical
  // lines all fall on x 0 and there are no rows.
  const GeometryCase cases[] = {
      {"designed area", {460, 413}, 46, 8},
      {"width rounded down to the grid", {467, 413}, 46, 8},
      {"wider and taller than the bitmap", {812, 650}, 81, 8},
      {"area as tall as a cell", {460, 46}, 46, 1},
      {"narrower than the grid count: no rows and no division", {9, 30}, 0, 0},
  };
  for (const GeometryCase& c : cases) {
    SetUpTrace trace(c.image1);
    EXPECT_EQ(trace.Lines(), ExpectedSetUp(c.image1, c.gridStep, c.horizontalLines)) << c.what;
    const TurtleState& turtle = trace.surface.Turtle();
    EXPECT_EQ(turtle.GridStep, c.gridStep) << c.what;
    EXPECT_EQ(turtle.StartX, 4) << c.what;
    EXPECT_EQ(turtle.StartY, c.image1.height) << c.what;
    EXPECT_EQ(turtle.TurtleX.Value(), 4) << c.what;
    EXPECT_EQ(turtle.TurtleY.Value(), c.image1.height) << c.what;
    EXPECT_EQ(turtle.Heading.Value(), 0) << c.what;
  }
  // The constant for the designed step has to agree with the one worked out from the designed
  // area.
  EXPECT_EQ(SetUpTrace(Surface::kDesignedArea).surface.Turtle().GridStep,
            Surface::kDesignedGridStep);
}

TEST(Surface, ClearingPutsTheTurtleBackButLeavesThePenFlag) {
  SetUpTrace trace({460, 413});
  // A reference into the surface, so the values written here are the ones that ClearSurface() has
  // to put back.
  TurtleState& turtle = trace.surface.Turtle();
  turtle.Heading = TurtleReal(270);
  turtle.TurtleX = TurtleReal(100.25L);
  turtle.PenUp = false;
  trace.surface.ClearSurface();
  EXPECT_EQ(turtle.Heading.Value(), 0);
  EXPECT_EQ(turtle.TurtleX.Value(), 4);
  EXPECT_EQ(turtle.TurtleY.Value(), 413);
  EXPECT_FALSE(turtle.PenUp);
}

struct LengthCase {
  int gridStep;
  long double cells;
  int pixels;
};

TEST(Surface, LengthToPixelsRoundsTheStoredCellsTiesToEven) {
  // The cells are stored with 40 bits first and then multiplied by the step. 0.5 × 45 = 22.5 is a
  // tie and goes to 22, while 0.1 is stored slightly high, so 4.5 becomes 5. Step 0 gives 0 for
  // any of these lengths, and 10^12 cells stop at 2^30.
  const LengthCase cases[] = {
      {45, 0.5L, 22},          {45, 1.5L, 68},        {45, -0.5L, -22},     {45, 2.5L, 112},
      {45, 1 * 0.1L, 5},       {45, 5 * 0.1L, 22},    {45, 7 * 0.1L, 31},   {45, 15 * 0.1L, 68},
      {46, 10 * 0.1L, 46},     {46, 100 * 0.1L, 460}, {46, -3 * 0.1L, -14}, {0, 3276.7L, 0},
      {46, 1e12L, 1073741824},
  };
  for (const LengthCase& c : cases) {
    std::ostringstream out;
    RecordingCanvas canvas(out);
    Surface surface(canvas);
    // Ten times the wanted step as width, because the set-up divides the width by ten.
    surface.SetUpSurface({c.gridStep * 10, 413});
    EXPECT_EQ(surface.LengthToPixels(TurtleReal(c.cells)), c.pixels)
        << "grid step " << c.gridStep << ", cells " << double(c.cells);
  }
}

}  // namespace
}  // namespace zevo
