// SPDX-License-Identifier: GPL-3.0-or-later
// Writing lines, rectangles and ellipses into the bitmap's pixels, and handing QPainter the rest.
#include "qtcanvas/QImageCanvas.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "preview/Colour.h"

namespace zevo {
namespace {

// Draws into one RGB32 buffer by two routes: runs of pixels stored through bits_, or calls handed
// to a QPainterCanvas on the same image. Pen, brush and position are kept here and copied to the
// painter by Painter() before each call it draws. LineTo leaves out a segment that drawn_ reports
// as already drawn, so a call that paints over lines or changes their colour makes drawn_ forget
// first; otherwise a line that has to reappear would stay missing.
std::uint32_t PixelOf(Colour colour) {
  return 0xff000000U | std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 |
         colour.blue;
}

QImage WhiteBitmap(qreal ratio) {
  QImage image(qRound(Surface::kBitmapSize.width * ratio),
               qRound(Surface::kBitmapSize.height * ratio), QImage::Format_RGB32);
  // With the ratio set, QPainter takes drawing pixels and scales them itself: at 1.5 a 700 × 600
  // surface has 1050 × 900 pixels, and callers still pass coordinates up to 700 and 600.
  image.setDevicePixelRatio(ratio);
  image.fill(ToQColor(kWhite));
  return image;
}

}  // namespace

// The painter begins on the image before its pixels are taken, so both write the same buffer.
QImageCanvas::QImageCanvas(qreal ratio)
    : image_(WhiteBitmap(ratio)),
      painter_(image_),
      bits_(reinterpret_cast<std::uint32_t*>(image_.bits())),
      stride_(image_.bytesPerLine() / static_cast<qsizetype>(sizeof(std::uint32_t))),
      width_(Surface::kBitmapSize.width),
      height_(Surface::kBitmapSize.height),
      direct_(ratio == 1) {}

QImage QImageCanvas::Visible(ImageSize image1) const {
  const qreal ratio = image_.devicePixelRatio();
  // copy() counts bitmap pixels, hence the ratio: an area 300 wide at ratio 2 takes 600 columns.
  // The minimum keeps the copy from reaching past the bitmap.
  return image_.copy(0, 0, qRound(std::min(image1.width, width_) * ratio),
                     qRound(std::min(image1.height, height_) * ratio));
}

void QImageCanvas::Replace(const QImage& picture) {
  drawn_.Forget();
  const QImage source = picture.convertToFormat(QImage::Format_RGB32);
  const int rows = std::min(source.height(), image_.height());
  const auto rowBytes =
      static_cast<std::size_t>(std::min(source.width(), image_.width())) * sizeof(std::uint32_t);
  // The pixels are copied into the existing buffer because painter_ and bits_ both point at it.
  // Row by row, since the two images may differ in bytes per line; a smaller picture leaves the
  // remaining pixels as they were.
  for (int y = 0; y < rows; ++y)
    std::memcpy(bits_ + y * stride_, source.constScanLine(y), rowBytes);
}

void QImageCanvas::SetPenColour(Colour colour) {
  if (colour == pen_) return;
  pen_ = colour;
  // The segments given to drawn_ carry no colour, so the same line in a new colour would pass for
  // one already drawn.
  drawn_.Forget();
}

void QImageCanvas::MoveTo(int x, int y) {
  x_ = x;
  y_ = y;
}

inline bool QImageCanvas::Inside(int left, int top, int right, int bottom) const {
  constexpr int kMargin = ShapeMasks::kPenOverhang;
  return left >= kMargin && top >= kMargin && right < width_ - kMargin &&
         bottom < height_ - kMargin;
}

inline bool QImageCanvas::Beyond(std::int64_t left, std::int64_t top, std::int64_t right,
                                 std::int64_t bottom) const {
  // The full pen width is more than the half that a line extends to each side, so the test errs
  // towards drawing. The 64-bit sums cannot overflow for coordinates near the limits of int.
  const std::int64_t reach = std::max(penWidth_, 0) + ShapeMasks::kPenOverhang;
  return right + reach < 0 || bottom + reach < 0 || left - reach >= width_ ||
         top - reach >= height_;
}

// The limits on width and distance must hold before masks_.Line, which computes its table index
// from them unchecked.
inline bool QImageCanvas::Stampable(int x, int y) const {
  return penWidth_ >= 1 && penWidth_ <= ShapeMasks::kLargestPenWidth &&
         std::abs(std::int64_t{x} - x_) <= ShapeMasks::kLineReach &&
         std::abs(std::int64_t{y} - y_) <= ShapeMasks::kLineReach &&
         Inside(std::min(x, x_), std::min(y, y_), std::max(x, x_), std::max(y, y_));
}

// Fills from left up to but not including right, without a bounds check: callers have tested the
// box or the runs beforehand.
inline void QImageCanvas::FillRow(int y, int left, int right, std::uint32_t pixel) {
  std::uint32_t* const row = bits_ + y * stride_;
  for (int x = left; x < right; ++x) row[x] = pixel;
}

bool QImageCanvas::RunsInside(std::span<const PixelRun> runs, int x, int y) const {
  return std::all_of(runs.begin(), runs.end(), [&](const PixelRun& run) {
    // A run's right end is exclusive while Inside takes the last pixel, hence the - 1.
    return Inside(x + run.left, y + run.dy, x + run.right - 1, y + run.dy);
  });
}

inline void QImageCanvas::Stamp(std::span<const PixelRun> runs, int x, int y) {
  const std::uint32_t pen = PixelOf(pen_);
  const std::uint32_t brush = PixelOf(brush_);
  for (const PixelRun& run : runs) {
    FillRow(y + run.dy, x + run.left, x + run.right, run.pen ? pen : brush);
  }
}

void QImageCanvas::LineTo(int x, int y) {
  const bool beyond = Beyond(std::min(x, x_), std::min(y, y_), std::max(x, x_), std::max(y, y_));
  // Beyond comes first, so a line that cannot show is never passed to drawn_.
  if (!beyond && !drawn_.SeenBefore({x_, y_, x, y, penWidth_})) {
    if (direct_ && Stampable(x, y)) {
      Stamp(masks_.Line(penWidth_, x - x_, y - y_), x_, y_);
    } else {
      Painter().LineTo(x, y);
    }
  }
  // The position moves even when nothing was painted, as the next segment starts here.
  MoveTo(x, y);
}

void QImageCanvas::DrawSteps(std::span<const PenStep> steps) {
  for (const PenStep& step : steps) {
    if (step.call == PenStep::Call::kSetPenWidth) {
      // Only the width changes here; it is part of each segment's key, so drawn_ stays valid.
      penWidth_ = step.x;
      continue;
    }
    SetPenColour(step.colour);
    LineTo(step.x, step.y);
  }
}

// A 1-pixel outline lies on the box's edges, the brush fills the inside.
void QImageCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  drawn_.Forget();
  const int left = std::min(x1, x2);
  const int top = std::min(y1, y2);
  const int right = std::max(x1, x2);
  const int bottom = std::max(y1, y2);
  // Right and bottom are exclusive, so they may equal the bitmap's size: a box from 690 to 700
  // ends at pixel 699. The bounds are tested before the differences, which therefore cannot
  // overflow.
  if (!direct_ || penWidth_ != 1 || left < 0 || top < 0 || right > width_ || bottom > height_ ||
      right - left < 2 || bottom - top < 2) {
    Painter().Rectangle(x1, y1, x2, y2);
    return;
  }
  const std::uint32_t pen = PixelOf(pen_);
  FillRow(top, left, right, pen);
  FillRow(top + 1, left, left + 1, pen);
  FillRow(top + 1, left + 1, right - 1, PixelOf(brush_));
  FillRow(top + 1, right - 1, right, pen);
  // Row top + 1 now holds a complete inside row, which the loop copies: for a box from 10 to 20,
  // row 11 goes to rows 12 to 18.
  const std::uint32_t* inside = bits_ + (top + 1) * stride_ + left;
  for (int y = top + 2; y < bottom - 1; ++y) {
    std::copy(inside, inside + (right - left), bits_ + y * stride_ + left);
  }
  // Last on purpose: in a box 2 high this is the same row as top + 1, and the outline must replace
  // the brush.
  FillRow(bottom - 1, left, right, pen);
}

void QImageCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const int left = std::min(x1, x2);
  const int top = std::min(y1, y2);
  const int right = std::max(x1, x2);
  const int bottom = std::max(y1, y2);
  // Returning before Forget is right, since no visible line is painted over.
  if (Beyond(left, top, right, bottom)) return;
  drawn_.Forget();
  const auto kept = [](int side) { return side >= 1 && side <= ShapeMasks::kEllipseSide; };
  if (direct_ && penWidth_ >= 1 && penWidth_ <= ShapeMasks::kLargestPenWidth &&
      Inside(left, top, right, bottom) && kept(right - left) && kept(bottom - top)) {
    const std::span<const PixelRun> runs = masks_.Ellipse(penWidth_, right - left, bottom - top);
    // A flat ellipse's outline can leave its box by more than the margin Inside allows, so the
    // runs themselves are tested before being written unchecked.
    if (RunsInside(runs, left, top)) {
      Stamp(runs, left, top);
      return;
    }
  }
  Painter().Ellipse(x1, y1, x2, y2);
}

void QImageCanvas::TextOut(int x, int y, std::string_view text) {
  drawn_.Forget();
  Painter().TextOut(x, y, text);
  // Only the painter measures the text; its position afterwards is x plus the text's width, at the
  // same y.
  MoveTo(painter_.Position().x(), painter_.Position().y());
}

// Stamped shapes bypass painter_, so its position and colours may be out of date until set here.
QPainterCanvas& QImageCanvas::Painter() {
  painter_.SetPenColour(pen_);
  painter_.SetPenWidth(penWidth_);
  painter_.SetBrushColour(brush_);
  painter_.MoveTo(x_, y_);
  return painter_;
}

}  // namespace zevo
