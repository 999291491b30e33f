// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface's bitmap: a 700 × 600 QImage whose lines, rectangles and ellipses are
// written straight into its pixels, exactly as QPainter with antialiasing off would paint them.
#pragma once

#include <QImage>
#include <cstdint>
#include <span>
#include <string_view>

#include "preview/Canvas.h"
#include "preview/Surface.h"
#include "qtcanvas/DrawnSegments.h"
#include "qtcanvas/QPainterCanvas.h"
#include "qtcanvas/ShapeMasks.h"

namespace zevo {

// Needs a QGuiApplication for its font. The bitmap starts white; Image() always shows what has
// been drawn. Short lines and small ellipses that lie wholly inside the bitmap are stamped from
// QPainter's own masks, outlines of rectangles 1 pixel wide are filled in directly; text and
// everything else goes to QPainter on the same bitmap.
class QImageCanvas final : public Canvas {
 public:
  // ratio: bitmap pixels to each drawing pixel, the screen's device pixel ratio. At 1 the bitmap
  // is 700 × 600 and the calls are written as above; beyond 1 it holds ratio times as many pixels
  // each way and QPainter paints every call at that scale, so that lines stay sharp on the screen.
  // The calls and their coordinates are the same either way.
  explicit QImageCanvas(qreal ratio = 1);
  QImageCanvas(const QImageCanvas&) = delete;
  QImageCanvas& operator=(const QImageCanvas&) = delete;

  const QImage& Image() const { return image_; }
  // The part of the bitmap that a drawing area of this size (in drawing pixels) shows, from the
  // top-left corner.
  QImage Visible(ImageSize image1) const;
  // Every pixel of the bitmap from picture, a bitmap of the same size; pen, brush and current
  // position stay.
  void Replace(const QImage& picture);

  void SetPenColour(Colour colour) override;
  void SetPenWidth(int width) override { penWidth_ = width; }
  int PenWidth() const override { return penWidth_; }
  void SetBrushColour(Colour colour) override { brush_ = colour; }
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, std::string_view text) override;
  void DrawSteps(std::span<const PenStep> steps) override;

 private:
  // Whether the box, grown by the pen's overhang, lies wholly inside the bitmap.
  bool Inside(int left, int top, int right, int bottom) const;
  // Whether the box, grown by the pen's reach, lies wholly outside: nothing drawn there shows.
  bool Beyond(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) const;
  bool Stampable(int x, int y) const;
  // Whether every pixel of the runs at (x, y) lies inside the bitmap, away from its edges.
  bool RunsInside(std::span<const PixelRun> runs, int x, int y) const;
  void Stamp(std::span<const PixelRun> runs, int x, int y);
  void FillRow(int y, int left, int right, std::uint32_t pixel);
  // The painter with this canvas's pen, brush and position, for a call it draws instead.
  QPainterCanvas& Painter();

  QImage image_;
  QPainterCanvas painter_;
  std::uint32_t* bits_;
  std::int64_t stride_;  // pixels from one row to the next
  int width_;            // in drawing pixels
  int height_;
  bool direct_;  // calls written into the pixels where they can be
  ShapeMasks masks_;
  DrawnSegments drawn_;
  Colour pen_ = kBlack;
  Colour brush_ = kWhite;
  int penWidth_ = 1;
  int x_ = 0;
  int y_ = 0;
};

}  // namespace zevo
