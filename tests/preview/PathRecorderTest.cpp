// SPDX-License-Identifier: GPL-3.0-or-later
// The recorder of the preview's path: each distinct stroke once with its repeats counted, the
// totals over every move, and the bound on the strokes it keeps.
#include "preview/PathRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "preview/AxisAngle.h"

namespace zevo {
namespace {

TEST(PathRecorder, KeepsEachStrokeOnceInTheOrderFirstDrawn) {
  PathRecorder recorder;
  const PixelPoint a{0, 0};
  const PixelPoint b{30, 40};
  recorder.Move(a, b, false);
  recorder.Move(b, a, false);  // back along it: a stroke of its own direction
  recorder.Move(a, b, true);   // the same line drawn: a stroke of its own pen
  recorder.Move(b, a, false);
  recorder.Move(a, b, false);
  recorder.Move(b, b, false);  // a move of no length
  const PreviewPath& path = recorder.Path();
  ASSERT_EQ(path.strokes.size(), 4u);
  const auto expect = [&](std::size_t i, PixelPoint from, PixelPoint to, bool penDown,
                          std::uint32_t times, std::uint64_t first, std::uint64_t last) {
    SCOPED_TRACE(i);
    const PathStroke& stroke = path.strokes[i];
    EXPECT_EQ(stroke.from, from);
    EXPECT_EQ(stroke.to, to);
    EXPECT_EQ(stroke.penDown, penDown);
    EXPECT_EQ(stroke.times, times);
    EXPECT_EQ(stroke.firstMove, first);
    EXPECT_EQ(stroke.lastMove, last);
  };
  expect(0, a, b, false, 2, 0, 4);
  expect(1, b, a, false, 2, 1, 3);
  expect(2, a, b, true, 1, 2, 2);
  expect(3, b, b, false, 1, 5, 5);
  EXPECT_EQ(path.moves, 6u);
  EXPECT_EQ(path.unkeptMoves, 0u);
  // 53.13 degrees off north is 36.87 off the east axis.
  EXPECT_DOUBLE_EQ(path.lengthByAngle[37], 5 * 50.0);
  EXPECT_DOUBLE_EQ(std::accumulate(path.lengthByAngle.begin(), path.lengthByAngle.end(), 0.0),
                   250.0);
}

// Paths that run along a cycle of strokes again and again, and leave it at every turn: each stroke
// kept once with every run along it counted, as a plain table of all moves has them.
TEST(PathRecorder, RepeatedAndDivergingPathsCountEveryMoveOfEachStroke) {
  struct Expected {
    PixelPoint from;
    PixelPoint to;
    bool penDown;
    std::uint32_t times;
    std::uint64_t first;
    std::uint64_t last;
  };
  PathRecorder recorder;
  std::vector<Expected> expected;
  std::mt19937 random(5);
  const PixelPoint corners[] = {{0, 0}, {5, 0}, {5, 5}, {0, 5}};
  PixelPoint at = corners[0];
  for (std::uint64_t move = 0; move < 20000; ++move) {
    // Mostly the square again, sometimes another corner or the other pen.
    const int turn = std::uniform_int_distribution<int>(0, 9)(random);
    const PixelPoint to = corners[turn < 7 ? (move + 1) % 4 : static_cast<std::size_t>(turn - 6)];
    const bool penDown = turn != 9;
    recorder.Move(at, to, penDown);
    const auto same = [&](const Expected& stroke) {
      return stroke.from == at && stroke.to == to && stroke.penDown == penDown;
    };
    const auto found = std::find_if(expected.begin(), expected.end(), same);
    if (found == expected.end()) {
      expected.push_back({at, to, penDown, 1, move, move});
    } else {
      ++found->times;
      found->last = move;
    }
    at = to;
  }
  const PreviewPath& path = recorder.Path();
  ASSERT_EQ(path.strokes.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(path.strokes[i].from, expected[i].from);
    EXPECT_EQ(path.strokes[i].to, expected[i].to);
    EXPECT_EQ(path.strokes[i].penDown, expected[i].penDown);
    EXPECT_EQ(path.strokes[i].times, expected[i].times);
    EXPECT_EQ(path.strokes[i].firstMove, expected[i].first);
    EXPECT_EQ(path.strokes[i].lastMove, expected[i].last);
  }
}

TEST(PathRecorder, CountsMarkersByKind) {
  PathRecorder recorder;
  for (const PenMarkKind kind :
       {PenMarkKind::kLowers, PenMarkKind::kLifts, PenMarkKind::kOther, PenMarkKind::kLowers}) {
    recorder.Mark(kind);
  }
  EXPECT_EQ(recorder.Path().lowers, 2u);
  EXPECT_EQ(recorder.Path().lifts, 1u);
  EXPECT_EQ(recorder.Path().otherMarks, 1u);
  EXPECT_TRUE(recorder.Path().strokes.empty());
}

TEST(PathRecorder, BeyondItsBoundOnlyCountsNewStrokesButGoesOnWithKeptOnes) {
  PathRecorder recorder;
  const std::size_t bound = PathRecorder::kKeptStrokes;
  for (std::int32_t x = 0; x < static_cast<std::int32_t>(bound) + 3; ++x) {
    recorder.Move({x, 0}, {x + 1, 0}, true);
  }
  recorder.Move({0, 0}, {1, 0}, true);  // a kept stroke again
  const PreviewPath& path = recorder.Path();
  EXPECT_EQ(path.strokes.size(), bound);
  EXPECT_EQ(path.moves, bound + 4);
  EXPECT_EQ(path.unkeptMoves, 3u);
  EXPECT_EQ(path.strokes.front().times, 2u);
  EXPECT_EQ(path.strokes.front().lastMove, bound + 3);
  EXPECT_DOUBLE_EQ(path.lengthByAngle[0], double(bound + 4));
  recorder.Clear();
  EXPECT_EQ(recorder.Path().moves, 0u);
  EXPECT_TRUE(recorder.Path().strokes.empty());
  recorder.Move({0, 0}, {1, 0}, true);
  EXPECT_EQ(recorder.Path().strokes.size(), 1u);
}

// The totals by angle are the sums, move by move, of each move's own length: short moves of every
// direction, moves of the size where the worked-out measures end, and long ones.
TEST(PathRecorder, TotalsByAngleAreTheSumsOfEachMovesLengthInOrder) {
  PathRecorder recorder;
  std::array<double, kLargestAxisAngle + 1> expected{};
  std::mt19937 random(11);
  std::uniform_int_distribution<std::int32_t> place(-1000, 1000);
  const std::int32_t reaches[] = {3, 63, 64, 65, 1000, 1 << 30};
  for (int move = 0; move < 100000; ++move) {
    std::uniform_int_distribution<std::int32_t> step(-reaches[move % 6], reaches[move % 6]);
    const PixelPoint from{place(random), place(random)};
    const PixelPoint to{from.x + step(random), from.y + step(random)};
    recorder.Move(from, to, move % 2 == 0);
    const double dx = double(to.x) - from.x;
    const double dy = double(to.y) - from.y;
    expected[static_cast<std::size_t>(AngleOffAxis(dx, dy))] += std::hypot(dx, dy);
  }
  for (std::size_t angle = 0; angle < expected.size(); ++angle) {
    EXPECT_EQ(recorder.Path().lengthByAngle[angle], expected[angle]) << angle;
  }
}

}  // namespace
}  // namespace zevo
