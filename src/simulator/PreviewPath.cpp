// Only navy and grey lines are FORWARD moves; the grid is silver. Only PEN records draw ellipses
// while a preview runs.
#include "simulator/PreviewPath.h"

namespace zevo {

void PreviewPath::MoveTo(int x, int y) {
  x_ = x;
  y_ = y;
}

void PreviewPath::LineTo(int x, int y) {
  if (colour_ == kNavy || colour_ == kGrey) segments_.push_back({x_, y_, x, y, colour_ == kNavy});
  MoveTo(x, y);
}

void PreviewPath::Ellipse(int, int, int, int) {
  penMarks_.push_back({segments_.size(), brush_ == kLime, brush_ == kFuchsia});
}

}  // namespace zevo
