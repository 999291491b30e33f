// Tests of the quick PNG encoder: the pixels read back are those encoded, and those that
// QImage::save writes; an image without pixels is refused.
#include "qtcanvas/PngEncoder.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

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
  QByteArray qt;
  QBuffer buffer(&qt);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(drawing.save(&buffer, "PNG"));
  EXPECT_EQ(DifferingPixels(back, Decoded(qt)), 0);
}

TEST(PngEncoder, AnImageWithoutPixelsIsRefused) {
  EXPECT_FALSE(EncodePng(QImage()));
}

}  // namespace
}  // namespace zevo
