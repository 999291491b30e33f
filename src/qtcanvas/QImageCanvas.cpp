// Writing lines, rectangles and ellipses into the bitmap's pixels, and handing QPainter the rest.
#include "qtcanvas/QImageCanvas.h"

#include <algorithm>
#include <cstdlib>

#include "preview/Colour.h"

namespace zevo {
namespace {

std::uint32_t PixelOf(Colour colour) {
  return 0xff000000U | std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 |
         colour.blue;
}

QImage WhiteBitmap() {
  QImage image(Surface::kBitmapSize.width, Surface::kBitmapSize.height, QImage::Format_RGB32);
  image.fill(ToQColor(kWhite));
  return image;
}

}  // namespace

// The painter begins on the image before its pixels are taken, so both write the same buffer.
QImageCanvas::QImageCanvas()
    : image_(WhiteBitmap()),
      painter_(image_),
      bits_(reinterpret_cast<std::uint32_t*>(image_.bits())),
      stride_(image_.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t))) {}

QImage QImageCanvas::Visible(ImageSize image1) const {
  return image_.copy(0, 0, std::min(image1.width, image_.width()),
                     std::min(image1.height, image_.height()));
}

void QImageCanvas::SetPenColour(Colour colour) {
  if (colour == pen_) return;
  pen_ = colour;
  drawn_.Forget();
}

void QImageCanvas::MoveTo(int x, int y) {
  x_ = x;
  y_ = y;
}

bool QImageCanvas::Inside(int left, int top, int right, int bottom) const {
  constexpr int kMargin = ShapeMasks::kPenOverhang;
  return left >= kMargin && top >= kMargin && right < image_.width() - kMargin &&
         bottom < image_.height() - kMargin;
}

bool QImageCanvas::Stampable(int x, int y) const {
  return penWidth_ >= 1 && penWidth_ <= ShapeMasks::kLargestPenWidth &&
         std::abs(std::int64_t{x} - x_) <= ShapeMasks::kLineReach &&
         std::abs(std::int64_t{y} - y_) <= ShapeMasks::kLineReach &&
         Inside(std::min(x, x_), std::min(y, y_), std::max(x, x_), std::max(y, y_));
}

void QImageCanvas::LineTo(int x, int y) {
  if (!drawn_.SeenBefore({x_, y_, x, y, penWidth_})) {
    if (Stampable(x, y)) {
      Stamp(masks_.Line(penWidth_, x - x_, y - y_), x_, y_);
    } else {
      Painter().LineTo(x, y);
    }
  }
  MoveTo(x, y);
}

void QImageCanvas::DrawSteps(std::span<const PenStep> steps) {
  for (const PenStep& step : steps) {
    if (step.call == PenStep::Call::kSetPenWidth) {
      penWidth_ = step.x;
      continue;
    }
    SetPenColour(step.colour);
    LineTo(step.x, step.y);
  }
}

void QImageCanvas::FillRow(int y, int left, int right, std::uint32_t pixel) {
  std::fill(bits_ + y * stride_ + left, bits_ + y * stride_ + right, pixel);
}

void QImageCanvas::Stamp(std::span<const PixelRun> runs, int x, int y) {
  const std::uint32_t pen = PixelOf(pen_);
  const std::uint32_t brush = PixelOf(brush_);
  for (const PixelRun& run : runs) {
    FillRow(y + run.dy, x + run.left, x + run.right, run.pen ? pen : brush);
  }
}

// A 1-pixel outline lies on the box's edges, the brush fills the inside.
void QImageCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  drawn_.Forget();
  const int left = std::min(x1, x2);
  const int top = std::min(y1, y2);
  const int right = std::max(x1, x2);
  const int bottom = std::max(y1, y2);
  if (penWidth_ != 1 || right - left < 2 || bottom - top < 2 || left < 0 || top < 0 ||
      right > image_.width() || bottom > image_.height()) {
    Painter().Rectangle(x1, y1, x2, y2);
    return;
  }
  const std::uint32_t pen = PixelOf(pen_);
  FillRow(top, left, right, pen);
  for (int y = top + 1; y < bottom - 1; ++y) {
    FillRow(y, left, left + 1, pen);
    FillRow(y, left + 1, right - 1, PixelOf(brush_));
    FillRow(y, right - 1, right, pen);
  }
  FillRow(bottom - 1, left, right, pen);
}

void QImageCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  drawn_.Forget();
  const int left = std::min(x1, x2);
  const int top = std::min(y1, y2);
  const int width = std::max(x1, x2) - left;
  const int height = std::max(y1, y2) - top;
  const bool kept = penWidth_ >= 1 && penWidth_ <= ShapeMasks::kLargestPenWidth && width >= 1 &&
                    height >= 1 && width <= ShapeMasks::kEllipseSide &&
                    height <= ShapeMasks::kEllipseSide;
  if (kept && Inside(left, top, left + width, top + height)) {
    Stamp(masks_.Ellipse(penWidth_, width, height), left, top);
  } else {
    Painter().Ellipse(x1, y1, x2, y2);
  }
}

void QImageCanvas::TextOut(int x, int y, std::string_view text) {
  drawn_.Forget();
  Painter().TextOut(x, y, text);
  MoveTo(painter_.Position().x(), painter_.Position().y());
}

QPainterCanvas& QImageCanvas::Painter() {
  painter_.SetPenColour(pen_);
  painter_.SetPenWidth(penWidth_);
  painter_.SetBrushColour(brush_);
  painter_.MoveTo(x_, y_);
  return painter_;
}

}  // namespace zevo
