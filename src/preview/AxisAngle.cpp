// SPDX-License-Identifier: GPL-3.0-or-later
// The angle off the nearer axis, rounded to whole degrees as the plotter's heading variable holds
// it.
#include "preview/AxisAngle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zevo {

int AngleOffAxis(double dx, double dy) {
  const double degrees = std::atan2(std::fabs(dx), std::fabs(dy)) * 180.0 / std::numbers::pi;
  const long angle = std::lround(std::min(degrees, 90.0 - degrees));
  return static_cast<int>(angle);
}

}  // namespace zevo
