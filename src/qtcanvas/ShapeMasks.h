// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels that QPainter sets for short lines and small ellipses, taken once from a scratch
// image and then stamped anywhere: an aliased shape between whole-pixel points sets the same
// pixels wherever it lies, as long as none of them is clipped.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <tuple>
#include <vector>

namespace zevo {

// Pixels of one row, relative to the shape's anchor.
struct PixelRun {
  std::int16_t dy;
  std::int16_t left;
  std::int16_t right;  // one past the last pixel
  bool pen;            // in the pen's colour, otherwise in the brush's
};

class ShapeMasks {
 public:
  static constexpr int kLineReach = 64;    // the largest |dx| and |dy| of a line kept
  static constexpr int kEllipseSide = 32;  // the largest side of an ellipse's box kept
  static constexpr int kPenOverhang = 2;   // how far the pixels reach beyond the points or box
  static constexpr int kLargestPenWidth = 2;

  ShapeMasks();
  ShapeMasks(const ShapeMasks&) = delete;
  ShapeMasks& operator=(const ShapeMasks&) = delete;

  // The line from the anchor to (dx, dy); penWidth 1 or 2, |dx| and |dy| at most kLineReach.
  std::span<const PixelRun> Line(int penWidth, int dx, int dy);
  // The ellipse inscribed in the box from the anchor to (width, height), right and bottom edges
  // excluded, outlined and filled; penWidth 1 or 2, sides 1 to kEllipseSide. Its pixels may lie
  // beyond the box.
  std::span<const PixelRun> Ellipse(int penWidth, int width, int height);

 private:
  struct Mask {
    std::size_t first = 0;
    std::size_t count = 0;
  };
  static constexpr int kCentre = kLineReach + kPenOverhang + 1;
  static constexpr int kLineSide = 2 * kLineReach + 1;

  // Clears the part reach of the scratch image, paints with draw and keeps the pixels it set
  // there as a new mask; returns the mask's index in masks_.
  template <typename Draw>
  std::uint32_t Capture(int penWidth, QRect reach, Draw draw);
  std::span<const PixelRun> RunsOf(std::uint32_t mask) const;

  QImage scratch_;
  QPainter painter_;
  std::vector<PixelRun> runs_;
  std::vector<Mask> masks_;
  // Line masks by pen width, dx and dy: 0 for one not taken yet, else its index in masks_ + 1.
  std::vector<std::uint32_t> lines_;
  std::map<std::tuple<int, int, int>, std::uint32_t> ellipses_;  // indexes in masks_
};

}  // namespace zevo
