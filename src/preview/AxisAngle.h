// SPDX-License-Identifier: GPL-3.0-or-later
// The direction of a move as the plotter's two axis motors share it.
#pragma once

namespace zevo {

// Angles 0 to kLargestAxisAngle.
inline constexpr int kLargestAxisAngle = 45;

// The angle of the move (dx, dy) off the nearer axis of the grid, in whole degrees: 0 along an
// axis, 45 on a diagonal. Only the sizes of dx and dy count, so either axis may point either way.
int AngleOffAxis(double dx, double dy);

}  // namespace zevo
