// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface: the grid, the scale label, the start marker and the turtle state on a
// canvas.
#pragma once

#include <cstdint>

#include "preview/Canvas.h"
#include "preview/TurtleReal.h"
#include "preview/TurtleState.h"

namespace zevo {

// The size of the drawing area Image1 on screen, as the window's layout sets it.
struct ImageSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
  friend bool operator==(const ImageSize&, const ImageSize&) = default;
};

class Surface {
 public:
  // The bitmap behind the drawing area; only its top-left part of the area's size is visible.
  static constexpr ImageSize kBitmapSize{700, 600};
  // Image1 at the main window's designed size, the area that zevoc draws into unless told.
  static constexpr ImageSize kDesignedArea{460, 413};
  // The grid step that the set-up gives the designed area: the paper's scale before any Test.
  static constexpr std::int32_t kDesignedGridStep = kDesignedArea.width / TurtleState{}.GridCount;

  explicit Surface(Canvas& canvas) : canvas_(canvas) {}
  // A surface on canvas with the area and the turtle of layout, without drawing anything.
  Surface(Canvas& canvas, const Surface& layout)
      : canvas_(canvas), image1_(layout.image1_), turtle_(layout.turtle_) {}

  // The last step of the layout: scale and start position from the area's size, then a cleared
  // surface with the red start marker.
  void SetUpSurface(ImageSize image1);
  // Wipes the bitmap, draws the grid and the label, and puts the turtle at the start, heading 0.
  void ClearSurface();
  // A length in grid cells as whole pixels: nearest integer, ties to even.
  std::int32_t LengthToPixels(TurtleReal cells) const;
  void DrawStartMarker();

  TurtleState& Turtle() { return turtle_; }
  const TurtleState& Turtle() const { return turtle_; }
  Canvas& Drawing() { return canvas_; }
  // The size of the drawing area at the last layout.
  ImageSize Image1() const { return image1_; }

 private:
  void DrawGrid();

  Canvas& canvas_;
  ImageSize image1_;
  TurtleState turtle_;
};

}  // namespace zevo
