// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the quick PNG encoder: the pixels read back are those encoded, and those that
// QImage::save writes; an image without pixels is refused.
#include "qtcanvas/PngEncoder.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <string>

#include "preview/Surface.h"
#include "qtcanvas/QImageCanvas.h"

namespace zevo {
namespace {

// A drawing with every colour of the surface, the label's shades of grey and a size of its own.
QImage Drawing() {
  QImageCanvas canvas;
  Surface surface(canvas);
  surface.SetUpSurface({457, 411});
  const Colour colours[] = {kNavy, kGrey, kRed, kFuchsia, kLime, kSilver, kBlack, kWhite};
  for (int i = 0; i < 8; ++i) {
    canvas.SetPenColour(colours[i]);
    canvas.SetBrushColour(colours[7 - i]);
    canvas.Ellipse(40 * i, 100, 40 * i + 30, 130);
    canvas.LineTo(40 * i + 20, 300 - 3 * i);
  }
  return canvas.Visible(surface.Image1());
}

int DifferingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
  }
  return differing;
}

// The colour type in the PNG's header.
constexpr int kPaletteColours = 3;
constexpr int kRgbColours = 2;
int ColourType(const std::string& png) {
  constexpr std::size_t kColourTypeAt = 25;  // signature 8, chunk length and type 8, IHDR's 9th
  return png.size() > kColourTypeAt ? static_cast<unsigned char>(png[kColourTypeAt]) : -1;
}

QImage Decoded(const QByteArray& png) {
  return QImage::fromData(png, "PNG");
}

TEST(PngEncoder, DecodesToTheSamePixelsAsQImageSaveWrites) {
  const QImage drawing = Drawing();
  const std::optional<std::string> png = EncodePng(drawing);
  ASSERT_TRUE(png);
  const QImage back = Decoded(QByteArray(png->data(), static_cast<qsizetype>(png->size())));
  EXPECT_EQ(back.size(), QSize(457, 411));
  EXPECT_EQ(DifferingPixels(back, drawing), 0);
  EXPECT_EQ(ColourType(*png), kPaletteColours);
  QByteArray qt;
  QBuffer buffer(&qt);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(drawing.save(&buffer, "PNG"));
  EXPECT_EQ(DifferingPixels(back, Decoded(qt)), 0);
}

// One colour, a full palette, one colour more than a palette holds (written as RGB), and the
// colours of a gradient, each pixel its own.
TEST(PngEncoder, PicturesOfEveryNumberOfColoursDecodeToTheirPixels) {
  const auto picture = [](int colours, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const int colour = (y * width + x) % colours;
        image.setPixel(x, y, qRgb(colour % 7 * 36, colour / 7 % 7 * 36, colour / 49 * 36));
      }
    }
    return image;
  };
  const struct {
    QImage image;
    int colourType;
  } cases[] = {{picture(1, 3, 2), kPaletteColours},
               {picture(256, 40, 30), kPaletteColours},
               {picture(257, 40, 30), kRgbColours},
               {picture(343, 17, 300), kRgbColours},
               {picture(256, 1, 1000), kPaletteColours}};
  for (const auto& [image, colourType] : cases) {
    const std::optional<std::string> png = EncodePng(image);
    ASSERT_TRUE(png);
    const QImage back = Decoded(QByteArray(png->data(), static_cast<qsizetype>(png->size())));
    EXPECT_EQ(back.size(), image.size());
    EXPECT_EQ(DifferingPixels(back, image), 0) << image.width() << "x" << image.height();
    EXPECT_EQ(ColourType(*png), colourType) << image.width() << "x" << image.height();
  }
}

TEST(PngEncoder, AnImageWithoutPixelsIsRefused) {
  EXPECT_FALSE(EncodePng(QImage()));
}

}  // namespace
}  // namespace zevo
