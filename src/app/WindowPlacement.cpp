// SPDX-License-Identifier: GPL-3.0-or-later
// Outer sizes and placement of top-level windows.
#include "app/WindowPlacement.h"

#include <algorithm>

namespace zevo {

// Computes window rectangles in screen coordinates, cutting a size to the available area before
// positioning it. Edges are taken as x + width, since QRect::right() lies one pixel short of that.
QSize OuterSize(const QWidget& window) {
  return window.frameGeometry().size();
}

QRect BesideWindow(const QRect& main, const QSize& size, const QRect& available) {
  const QSize fitted = size.boundedTo(available.size());
  // In an area 1920 wide from 0, a window 400 wide starts with left 1520. A main window at 100,
  // 800 wide, gives 900; one at 1000 leaves no room on the right and gives 600.
  int left = available.x() + available.width() - fitted.width();
  if (main.x() + main.width() <= left) {
    left = main.x() + main.width();
  } else if (main.x() - fitted.width() >= available.x()) {
    left = main.x() - fitted.width();
  }
  const int lowestTop = available.y() + available.height() - fitted.height();
  // The cut height keeps lowestTop from falling above the area's top; std::clamp needs its bounds
  // in order.
  const int top = std::clamp(main.y(), available.y(), lowestTop);
  return {QPoint(left, top), fitted};
}

namespace {

long long Area(const QRect& rect) {
  return rect.isEmpty() ? 0 : static_cast<long long>(rect.width()) * rect.height();
}

}  // namespace

QRect KeptOnScreen(const QRect& place, const QList<QRect>& available) {
  if (available.isEmpty()) return place;
  const QRect screen =
      *std::max_element(available.begin(), available.end(), [&](const QRect& a, const QRect& b) {
        // With no overlap all areas are 0, and max_element keeps the first of equals.
        return Area(a.intersected(place)) < Area(b.intersected(place));
      });
  const QSize fitted = place.size().boundedTo(screen.size());
  const int left = std::clamp(place.x(), screen.x(), screen.x() + screen.width() - fitted.width());
  const int top = std::clamp(place.y(), screen.y(), screen.y() + screen.height() - fitted.height());
  return {QPoint(left, top), fitted};
}

void PlaceWindow(QWidget& window, const QRect& outer) {
  // resize() takes the size without the frame, but move() positions the frame's corner, so only
  // the size is corrected.
  const QSize frame = window.frameGeometry().size() - window.geometry().size();
  window.resize(outer.size() - frame);
  window.move(outer.topLeft());
}

}  // namespace zevo
