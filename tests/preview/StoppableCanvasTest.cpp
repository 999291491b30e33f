// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the limit on the moves' lines: the lines up to it are drawn, whichever batch it falls
// in, and the next line ends the drawing; the grid's own lines do not count.
#include "preview/StoppableCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "preview/RecordingCanvas.h"
#include "preview/TraceLines.h"

namespace zevo {
namespace {

// A width step, then lines to (1, y) for each y.
std::vector<PenStep> Batch(std::initializer_list<int> ys) {
  std::vector<PenStep> steps{{PenStep::Call::kSetPenWidth, {}, 2, 1}};
  for (const int y : ys) steps.push_back({PenStep::Call::kColouredLineTo, kNavy, 1, y});
  return steps;
}

TEST(StoppableCanvas, TheMovesDrawUpToTheirLineLimitThenStop) {
  const struct {
    std::int64_t limit;
    std::vector<int> drawn;  // the y of each line that reached the canvas
  } cases[] = {{0, {}}, {2, {1, 2}}, {3, {1, 2, 3}}, {4, {1, 2, 3, 4}}, {5, {1, 2, 3, 4, 5}}};
  for (const auto& c : cases) {
    std::ostringstream out;
    RecordingCanvas recording(out);
    StoppableCanvas gate(recording);
    gate.SetStepLineLimit(c.limit);
    // A grid line first: it counts towards Lines() but not towards the moves' limit.
    gate.LineTo(0, 0);
    bool stopped = false;
    try {
      gate.DrawSteps(Batch({1, 2, 3}));
      gate.DrawSteps(Batch({4, 5}));
      gate.DrawSteps(Batch({6}));
    } catch (const PreviewStopped&) {
      stopped = true;
    }
    EXPECT_TRUE(stopped) << c.limit;
    std::vector<int> drawn;
    for (const std::string& line : TraceLines(out.str())) {
      if (line.starts_with("line-to 1 ")) drawn.push_back(std::stoi(line.substr(10)));
    }
    EXPECT_EQ(drawn, c.drawn) << c.limit;
    EXPECT_EQ(gate.StepLines(), static_cast<std::int64_t>(c.drawn.size())) << c.limit;
    EXPECT_EQ(gate.Lines(), static_cast<std::int64_t>(c.drawn.size()) + 1) << c.limit;
  }
}

}  // namespace
}  // namespace zevo
