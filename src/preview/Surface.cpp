// SPDX-License-Identifier: GPL-3.0-or-later
// Setting up and clearing the surface: border, grid, scale label, start marker and turtle.
#include "preview/Surface.h"

#include "preview/Colour.h"

namespace zevo {

void Surface::SetUpSurface(ImageSize image1) {
  image1_ = image1;
  turtle_.GridStep = image1.width / turtle_.GridCount;
  turtle_.StartX = 4;
  turtle_.StartY = image1.height;
  ClearSurface();
  DrawStartMarker();
}

void Surface::ClearSurface() {
  canvas_.SetPenWidth(1);
  canvas_.SetPenColour(kBlack);
  canvas_.SetBrushColour(kWhite);
  canvas_.Rectangle(0, 0, kBitmapSize.width, kBitmapSize.height);
  canvas_.SetPenColour(kSilver);
  DrawGrid();
  canvas_.SetPenColour(kNavy);
  if (turtle_.ScaleDivisor == 1) canvas_.TextOut(23, 25, "1 cm");
  turtle_.Heading = TurtleReal(0);
  canvas_.MoveTo(turtle_.StartX, turtle_.StartY);
  turtle_.TurtleX = TurtleReal(turtle_.StartX);
  turtle_.TurtleY = TurtleReal(turtle_.StartY);
}

// Vertical lines from the top to the area's height, horizontal ones across its width, counted
// from the top edge; none at x = 0 or y = 0. An area narrower than GridCount pixels has a grid
// step of 0: its vertical lines all fall on x = 0 and it gets no horizontal ones.
void Surface::DrawGrid() {
  const std::int32_t step = turtle_.GridStep;
  for (std::int32_t i = 1; i <= turtle_.GridCount; ++i) {
    canvas_.MoveTo(i * step, 0);
    canvas_.LineTo(i * step, image1_.height);
  }
  if (step == 0) return;
  for (std::int32_t j = 1; j <= image1_.height / step; ++j) {
    canvas_.MoveTo(0, j * step);
    canvas_.LineTo(image1_.width, j * step);
  }
}

std::int32_t Surface::LengthToPixels(TurtleReal cells) const {
  const long double pixels = cells.Value() * turtle_.GridStep / turtle_.ScaleDivisor;
  return NearestPixel(pixels);
}

void Surface::DrawStartMarker() {
  canvas_.SetBrushColour(kRed);
  canvas_.Ellipse(turtle_.StartX, turtle_.StartY, turtle_.StartX + 8, turtle_.StartY - 8);
  turtle_.TurtleX = TurtleReal(turtle_.StartX);
  turtle_.TurtleY = TurtleReal(turtle_.StartY);
}

}  // namespace zevo
