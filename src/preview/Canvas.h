// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing operations of the surface's bitmap, as the preview uses them.
#pragma once

#include <span>
#include <string_view>

#include "preview/Colour.h"
#include "preview/PenStep.h"

namespace zevo {

// A canvas keeps its pen (colour and width), its brush colour and its current position between
// calls; the surface relies on what earlier calls left behind. Coordinates are bitmap pixels, x to
// the right, y downwards; drawing outside the bitmap is clipped.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void SetPenColour(Colour colour) = 0;
  virtual void SetPenWidth(int width) = 0;
  virtual int PenWidth() const = 0;
  virtual void SetBrushColour(Colour colour) = 0;
  // Makes (x, y) the current position without drawing.
  virtual void MoveTo(int x, int y) = 0;
  // Draws with the pen from the current position to (x, y), which becomes the current position.
  virtual void LineTo(int x, int y) = 0;
  // Outlined with the pen and filled with the brush, right and bottom edges excluded.
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  // The ellipse inscribed in the box of the two corners (in either order), outlined and filled;
  // the current position is unchanged.
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  // The text with its top-left corner at (x, y), on an opaque background of the brush colour;
  // the current position moves to the end of the text.
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  // The steps' calls in order; a canvas may draw them all in one pass.
  virtual void DrawSteps(std::span<const PenStep> steps);
};

inline void Canvas::DrawSteps(std::span<const PenStep> steps) {
  for (const PenStep& step : steps) {
    if (step.call == PenStep::Call::kSetPenWidth) {
      for (std::int32_t time = 0; time < step.y; ++time) SetPenWidth(step.x);
      continue;
    }
    SetPenColour(step.colour);
    LineTo(step.x, step.y);
  }
}

}  // namespace zevo
