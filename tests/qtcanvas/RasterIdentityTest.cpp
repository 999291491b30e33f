// SPDX-License-Identifier: GPL-3.0-or-later
// The QImage canvas against QPainter itself: random lines, rectangles and ellipses, retraced
// lines and whole Test runs give the same pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/TextEditor.h"
#include "qtcanvas/QImageCanvas.h"
#include "qtcanvas/QPainterCanvas.h"
#include "qtcanvas/ShapeMasks.h"
#include "workbench/Workbench.h"

namespace zevo {
namespace {

constexpr int kWidth = Surface::kBitmapSize.width;
constexpr int kHeight = Surface::kBitmapSize.height;
constexpr std::int32_t kFar = 1 << 30;

QImage WhiteReference() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// The first pixel where the two images differ within the box (cut to the bitmap), as text.
std::string FirstDifference(const QImage& actual, const QImage& expected, int left, int top,
                            int right, int bottom) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, kWidth - 1);
  bottom = std::min(bottom, kHeight - 1);
  for (int y = top; y <= bottom; ++y) {
    const auto* got = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
    const auto* want = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
    if (left > right || std::memcmp(got + left, want + left, (right - left + 1) * 4) == 0) continue;
    for (int x = left; x <= right; ++x) {
      if (got[x] != want[x]) {
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
               std::to_string(got[x] & 0xffffff) + ", QPainter " +
               std::to_string(want[x] & 0xffffff);
      }
    }
  }
  return {};
}

// Every call made on both canvases, the QImage canvas and QPainter on a bitmap of its own.
class BothCanvases {
 public:
  void Do(const std::function<void(Canvas&)>& call) {
    call(canvas_);
    call(reference_);
  }
  std::string Difference(int left = 0, int top = 0, int right = kWidth, int bottom = kHeight) {
    return FirstDifference(canvas_.Image(), referenceImage_, left, top, right, bottom);
  }

 private:
  QImageCanvas canvas_;
  QImage referenceImage_ = WhiteReference();
  QPainterCanvas reference_{referenceImage_};
};

const Colour kPalette[] = {kNavy, kGrey, kRed, kLime, kFuchsia, kSilver, kBlack, kWhite};

struct Point {
  std::int32_t x;
  std::int32_t y;
};

// Random end points of the kinds a drawing meets: short moves inside, moves up to the masks'
// reach and beyond it, moves across every edge, and points far outside.
class RandomPoints {
 public:
  explicit RandomPoints(std::uint32_t seed) : random_(seed) {}

  std::int32_t Between(std::int32_t low, std::int32_t high) {
    return std::uniform_int_distribution<std::int32_t>(low, high)(random_);
  }
  Point Start() {
    switch (Between(0, 5)) {
      case 0:  // near the left or right edge
        return {Between(0, 1) ? Between(-70, 70) : Between(kWidth - 70, kWidth + 70),
                Between(-70, kHeight + 70)};
      case 1:  // near the top or bottom edge
        return {Between(-70, kWidth + 70),
                Between(0, 1) ? Between(-70, 70) : Between(kHeight - 70, kHeight + 70)};
      case 2:
        return {Between(-kFar, kFar), Between(-kFar, kFar)};
      default:
        return {Between(0, kWidth - 1), Between(0, kHeight - 1)};
    }
  }
  Point End(Point from) {
    const std::int32_t reaches[] = {1, 8, ShapeMasks::kLineReach, 200, 1000};
    const std::int32_t reach = reaches[Between(0, 4)];
    if (Between(0, 19) == 0) return {Between(-kFar, kFar), Between(-kFar, kFar)};
    return {Clamp(std::int64_t{from.x} + Between(-reach, reach)),
            Clamp(std::int64_t{from.y} + Between(-reach, reach))};
  }

 private:
  static std::int32_t Clamp(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, -kFar, kFar));
  }
  std::mt19937 random_;
};

// Each line is checked around its end points as soon as it is drawn; the whole bitmap after
// every few thousand, which also catches pixels set far from a line. Width 3 goes to QPainter.
TEST(RasterIdentity, RandomLinesOfEveryDirectionLengthAndClipMatchQPainter) {
  constexpr int kLines = 400000;
  BothCanvases both;
  RandomPoints random(14);
  Point at = random.Start();
  both.Do([&](Canvas& canvas) { canvas.MoveTo(at.x, at.y); });
  for (int line = 1; line <= kLines; ++line) {
    if (random.Between(0, 3) == 0) {
      at = random.Start();
      both.Do([&](Canvas& canvas) { canvas.MoveTo(at.x, at.y); });
    }
    const int width = random.Between(0, 20) == 0 ? 3 : random.Between(1, 2);
    const Colour colour = kPalette[random.Between(0, 7)];
    const Point to = random.End(at);
    both.Do([&](Canvas& canvas) {
      canvas.SetPenWidth(width);
      canvas.SetPenColour(colour);
      canvas.LineTo(to.x, to.y);
    });
    const std::string difference =
        line % 4096 == 0 ? both.Difference()
                         : both.Difference(std::min(at.x, to.x) - 3, std::min(at.y, to.y) - 3,
                                           std::max(at.x, to.x) + 3, std::max(at.y, to.y) + 3);
    ASSERT_EQ(difference, "") << "line " << line << " from (" << at.x << ", " << at.y << ") to ("
                              << to.x << ", " << to.y << "), width " << width;
    at = to;
  }
  EXPECT_EQ(both.Difference(), "");
}

// The same again in runs of steps, as the interpreter hands them over.
TEST(RasterIdentity, StepsOfARunDrawAsTheirCalls) {
  BothCanvases both;
  RandomPoints random(7);
  std::vector<PenStep> steps;
  for (int step = 0; step < 20000; ++step) {
    if (random.Between(0, 9) == 0) {
      steps.push_back(
          {PenStep::Call::kSetPenWidth, {}, random.Between(1, 3), random.Between(1, 3)});
      continue;
    }
    const Point to{random.Between(-10, kWidth + 10), random.Between(-10, kHeight + 10)};
    steps.push_back({PenStep::Call::kColouredLineTo, kPalette[random.Between(0, 2)], to.x, to.y});
  }
  both.Do([&](Canvas& canvas) { canvas.DrawSteps(steps); });
  EXPECT_EQ(both.Difference(), "");
}

// Boxes given by either pair of corners, of every small size, inside and across every edge; pen
// widths 1 and 2, and 3, which QPainter draws.
TEST(RasterIdentity, RandomEllipsesAndRectanglesMatchQPainter) {
  BothCanvases both;
  RandomPoints random(3);
  for (int shape = 1; shape <= 40000; ++shape) {
    const Point corner = random.Between(0, 3) == 0 ? random.Start()
                                                   : Point{random.Between(-50, kWidth + 50),
                                                           random.Between(-50, kHeight + 50)};
    const std::int32_t side = random.Between(0, 3) == 0 ? 100 : ShapeMasks::kEllipseSide + 2;
    const Point other{corner.x + random.Between(-side, side),
                      corner.y + random.Between(-side, side)};
    const int width = random.Between(0, 10) == 0 ? 3 : random.Between(1, 2);
    const Colour pen = kPalette[random.Between(0, 7)];
    const Colour brush = kPalette[random.Between(0, 7)];
    const bool ellipse = random.Between(0, 1) == 0;
    both.Do([&](Canvas& canvas) {
      canvas.SetPenWidth(width);
      canvas.SetPenColour(pen);
      canvas.SetBrushColour(brush);
      if (ellipse) {
        canvas.Ellipse(corner.x, corner.y, other.x, other.y);
      } else {
        canvas.Rectangle(corner.x, corner.y, other.x, other.y);
      }
    });
    const std::string difference =
        shape % 2048 == 0
            ? both.Difference()
            : both.Difference(std::min(corner.x, other.x) - 3, std::min(corner.y, other.y) - 3,
                              std::max(corner.x, other.x) + 3, std::max(corner.y, other.y) + 3);
    ASSERT_EQ(difference, "") << (ellipse ? "ellipse " : "rectangle ") << corner.x << " "
                              << corner.y << " " << other.x << " " << other.y << ", width "
                              << width;
  }
}

// A flat ellipse's outline reaches beyond its box; near an edge those pixels would fall outside.
TEST(RasterIdentity, FlatEllipsesNearEveryEdgeMatchQPainter) {
  for (int gap = 2; gap <= 5; ++gap) {
    for (int thickness = 1; thickness <= 4; ++thickness) {
      const int side = ShapeMasks::kEllipseSide;
      const int boxes[][4] = {
          {gap, 300, gap + side, 300 + thickness},
          {kWidth - gap - side, 300, kWidth - gap, 300 + thickness},
          {300, gap, 300 + thickness, gap + side},
          {300, kHeight - gap - side, 300 + thickness, kHeight - gap},
      };
      for (const auto& box : boxes) {
        for (int width = 1; width <= 2; ++width) {
          BothCanvases both;
          both.Do([&](Canvas& canvas) {
            canvas.SetPenWidth(width);
            canvas.SetBrushColour(kLime);
            canvas.Ellipse(box[0], box[1], box[2], box[3]);
          });
          EXPECT_EQ(both.Difference(), "")
              << box[0] << " " << box[1] << " " << box[2] << " " << box[3] << ", width " << width;
        }
      }
    }
  }
}

// A line drawn again is passed over only while nothing else has been drawn in between: another
// colour, another width, a shape or a text over it make it count again.
TEST(RasterIdentity, RetracedLinesStayExact) {
  const auto line = [](Colour colour, int width) {
    return [colour, width](Canvas& canvas) {
      canvas.SetPenColour(colour);
      canvas.SetPenWidth(width);
      canvas.MoveTo(100, 100);
      canvas.LineTo(130, 110);
    };
  };
  const auto around = [](Canvas& canvas) {
    canvas.MoveTo(130, 110);
    canvas.LineTo(100, 100);
  };
  const auto ellipse = [](Canvas& canvas) {
    canvas.SetBrushColour(kLime);
    canvas.Ellipse(110, 98, 120, 108);
  };
  const auto rectangle = [](Canvas& canvas) {
    canvas.SetPenWidth(1);
    canvas.Rectangle(95, 95, 140, 115);
  };
  const auto text = [](Canvas& canvas) { canvas.TextOut(100, 98, "1 cm"); };
  const std::function<void(Canvas&)> cases[][3] = {
      {line(kNavy, 2), line(kGrey, 2), line(kNavy, 2)},
      {line(kNavy, 1), line(kNavy, 2), line(kNavy, 1)},
      {line(kNavy, 2), around, line(kNavy, 2)},
      {line(kNavy, 2), ellipse, line(kNavy, 2)},
      {line(kNavy, 2), rectangle, line(kNavy, 2)},
      {line(kNavy, 2), text, line(kNavy, 2)},
  };
  for (const auto& calls : cases) {
    BothCanvases both;
    for (const auto& call : calls) both.Do(call);
    EXPECT_EQ(both.Difference(), "") << "case " << (&calls - cases);
  }
}

// Whole Test runs through the workbench: grid, label, start marker, pen markers and the path.
TEST(RasterIdentity, TestRunsMatchQPainter) {
  struct Run {
    const char* program;
    ImageSize area;
  };
  const Run runs[] = {
      {"REPEAT 0 [ REPEAT 4 [ FORWARD 50 RIGHT 90 ] ] *", {460, 413}},
      {"PEN DOWN REPEAT 0 [ FORWARD 7 RIGHT 13 ] *", {460, 413}},
      {"REPEAT 500 [ REPEAT 50 [ FORWARD 1 RIGHT 1 ] PEN DOWN FORWARD 3 PEN UP ] *", {460, 413}},
      {"REPEAT 3 [ PEN DOWN REPEAT 4 [ FORWARD 40 RIGHT 90 ] PEN UP REPEAT 4 [ FORWARD 40 "
       "RIGHT 90 ] ] *",
       {460, 413}},
      {"PEN DOWN DIRECTION 30 FORWARD 10000 PEN GAMMA RIGHT 100 FORWARD 32767 *", {700, 600}},
      {"PEN DOWN REPEAT 360 [ FORWARD 3 RIGHT 1 PEN DELTA ] *", {450, 413}},
      {"PEN DOWN DIRECTION E FORWARD 2 DIRECTION N FORWARD 1 *", {9, 30}},
      {"REPEAT 100 [ FORWARD 13 LEFT 89 PEN EPSILON ] *", {800, 650}},
  };
  for (const Run& run : runs) {
    QImageCanvas canvas;
    QImage referenceImage = WhiteReference();
    QPainterCanvas reference(referenceImage);
    for (Canvas* drawing : {static_cast<Canvas*>(&canvas), static_cast<Canvas*>(&reference)}) {
      TextEditor editor(run.program);
      RecordingMessageBox messages;
      RecordingLogList log;
      Workbench workbench(editor, messages, log, *drawing);
      workbench.SetUpSurface(run.area);
      workbench.Button1Click();
      ASSERT_FALSE(workbench.Front().ReportedCode()) << run.program;
    }
    EXPECT_EQ(FirstDifference(canvas.Image(), referenceImage, 0, 0, kWidth, kHeight), "")
        << run.program;
  }
}

}  // namespace
}  // namespace zevo
