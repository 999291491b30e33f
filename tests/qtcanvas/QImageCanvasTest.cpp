// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the bitmap's pixels: the set-up, the visible part, preview lines and markers.
#include "qtcanvas/QImageCanvas.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QSize>
#include <set>
#include <utility>

#include "language/CommandList.h"
#include "language/ErrorSink.h"
#include "preview/FiledRecords.h"
#include "preview/PreviewInterpreter.h"
#include "preview/Surface.h"
#include "qtcanvas/GuiPlatform.h"

namespace zevo {
namespace {

class NoErrors : public ErrorSink {
 public:
  bool ErrorRaised() const override { return false; }
  void ReportError(int) override { ADD_FAILURE() << "an error was reported"; }
};

struct Pixel {
  int x;
  int y;
  Colour colour;
  const char* what;
};

void ExpectPixels(const QImage& image, std::initializer_list<Pixel> pixels) {
  for (const Pixel& pixel : pixels) {
    const QColor actual = image.pixelColor(pixel.x, pixel.y);
    EXPECT_EQ(actual, QColor(pixel.colour.red, pixel.colour.green, pixel.colour.blue))
        << pixel.what << " at (" << pixel.x << ", " << pixel.y << ") is " << actual.red() << " "
        << actual.green() << " " << actual.blue();
  }
}

TEST(QImageCanvas, SetUpShowsBorderGridAndTheRedStartMarker) {
  QImageCanvas canvas;
  Surface surface(canvas);
  surface.SetUpSurface({460, 413});
  ExpectPixels(canvas.Image(), {
                                   {0, 100, kBlack, "left border"},
                                   {100, 0, kBlack, "top border"},
                                   {699, 300, kBlack, "right border"},
                                   {300, 599, kBlack, "bottom border"},
                                   {46, 200, kSilver, "vertical grid line"},
                                   {200, 92, kSilver, "horizontal grid line"},
                                   {200, 100, kWhite, "inside a cell"},
                                   {600, 500, kWhite, "outside the drawing area"},
                                   {8, 409, kRed, "inside the start marker"},
                                   {8, 404, kWhite, "above the start marker"},
                               });
  QImage label = canvas.Image().copy(23, 25, 40, 16);
  EXPECT_NE(label.pixelColor(0, 0), QColor(0, 0, 0)) << "the label's background is the brush's";
  bool inked = false;
  for (int y = 0; y < label.height(); ++y) {
    for (int x = 0; x < label.width(); ++x) inked = inked || label.pixelColor(x, y) == Qt::black;
  }
  EXPECT_TRUE(inked) << "no text at the label's place";
}

// What the drawing area shows and zevoc render writes: its top-left part of the bitmap, no
// larger than the bitmap.
TEST(QImageCanvas, VisiblePartIsTheAreasSizeCutToTheBitmap) {
  QImageCanvas canvas;
  Surface surface(canvas);
  surface.SetUpSurface({460, 413});
  const std::pair<ImageSize, QSize> cases[] = {{{460, 413}, {460, 413}},
                                               {{9, 30}, {9, 30}},
                                               {{800, 650}, {700, 600}},
                                               {{700, 900}, {700, 600}}};
  for (const auto& [area, size] : cases) {
    EXPECT_EQ(canvas.Visible(area).size(), size) << area.width << "x" << area.height;
  }
  ExpectPixels(canvas.Visible({460, 413}), {{8, 409, kRed, "inside the start marker"},
                                            {459, 300, kWhite, "the area's last column"}});
}

TEST(QImageCanvas, PreviewDrawsNavyLinesTwoPixelsWideAndLimeMarkers) {
  QImageCanvas canvas;
  Surface surface(canvas);
  surface.SetUpSurface({460, 413});
  CommandList list;
  const std::int32_t count =
      FileRecords(list, {{"P", "1"}, {"K", "90"}, {"F", "100"}, {"K", "0"}, {"F", "50"}});
  NoErrors errors;
  PreviewInterpreter(surface, errors).RunPreview(list, count);
  ExpectPixels(canvas.Image(), {
                                   {4, 411, kLime, "inside the PEN DOWN marker, above the line"},
                                   {464, 300, kNavy, "line up from (464, 413)"},
                                   {463, 300, kNavy, "second pixel of the line's width"},
                                   {461, 300, kWhite, "beside the line"},
                                   {8, 409, kWhite, "the run clears the red marker"},
                               });
}

// A straight and a slanted line with their markers, after the set-up.
void DrawPreview(QImageCanvas& canvas) {
  Surface surface(canvas);
  surface.SetUpSurface({460, 413});
  CommandList list;
  const std::int32_t count = FileRecords(
      list,
      {{"P", "1"}, {"K", "90"}, {"F", "100"}, {"K", "0"}, {"F", "50"}, {"K", "300"}, {"F", "40"}});
  NoErrors errors;
  PreviewInterpreter(surface, errors).RunPreview(list, count);
}

// At a screen's device pixel ratio of 2 the bitmap has four pixels for each of the drawing's: the
// same calls at the same coordinates, with lines as sharp as the screen shows them.
TEST(QImageCanvas, AtRatioTwoTheSameCallsDrawEachPixelAsFour) {
  QImageCanvas exact;
  QImageCanvas sharp(2);
  DrawPreview(exact);
  DrawPreview(sharp);
  const QImage& image = sharp.Image();
  EXPECT_EQ(image.size(), QSize(1400, 1200));
  EXPECT_EQ(image.deviceIndependentSize(), QSizeF(700, 600));
  EXPECT_EQ(sharp.Visible({460, 413}).size(), QSize(920, 826));
  EXPECT_EQ(sharp.Visible({460, 413}).devicePixelRatio(), 2.0);
  // The line up from (464, 413), two drawing pixels wide, is four bitmap pixels wide, with no
  // blend of navy and white beside it.
  ExpectPixels(image, {{925, 600, kWhite, "left of the line"},
                       {926, 600, kNavy, "first of four"},
                       {929, 600, kNavy, "last of four"},
                       {930, 600, kWhite, "right of the line"}});
  // Each drawing pixel's first bitmap pixel is the exact canvas's colour, but for a few along the
  // slanted line's and the markers' edges; no line is blended with what lies beside it (only the
  // grid label's text is smoothed, at either ratio).
  const QRect label(23, 25, 40, 16);
  const std::set<QRgb> surfaceColours{QColor(0, 0, 128).rgb(), QColor(255, 255, 255).rgb(),
                                      QColor(192, 192, 192).rgb(), QColor(0, 255, 0).rgb(),
                                      QColor(0, 0, 0).rgb()};
  int differing = 0;
  int blended = 0;
  for (int y = 0; y < 413; ++y) {
    for (int x = 0; x < 460; ++x) {
      differing += image.pixel(2 * x, 2 * y) != exact.Image().pixel(x, y);
      for (const QPoint corner : {QPoint(2 * x, 2 * y), QPoint(2 * x + 1, 2 * y + 1)}) {
        blended += !label.contains(x, y) && !surfaceColours.contains(image.pixel(corner));
      }
    }
  }
  EXPECT_LT(differing, 460 * 413 / 500);
  EXPECT_EQ(blended, 0);
}

TEST(QImageCanvas, LinesFarBeyondTheBitmapDrawTheirVisiblePart) {
  QImageCanvas canvas;
  canvas.SetPenColour(kNavy);
  canvas.SetPenWidth(2);
  canvas.MoveTo(0, 300);
  canvas.LineTo(1073741824, 300);
  canvas.MoveTo(350, -1073741824);
  canvas.LineTo(350, 1073741824);
  ExpectPixels(canvas.Image(),
               {{100, 300, kNavy, "horizontal line"}, {350, 100, kNavy, "vertical"}});
}

}  // namespace
}  // namespace zevo

int main(int argc, char** argv) {
  zevo::UseOffscreenPlatformUnlessSet();
  QGuiApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
