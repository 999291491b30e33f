// Outer sizes and placement of top-level windows.
#include "app/WindowPlacement.h"

#include <algorithm>

namespace zevo {

QSize OuterSize(const QWidget& window) {
  return window.frameGeometry().size();
}

QRect BesideWindow(const QRect& main, const QSize& size, const QRect& available) {
  const QSize fitted = size.boundedTo(available.size());
  int left = available.x() + available.width() - fitted.width();
  if (main.x() + main.width() <= left) {
    left = main.x() + main.width();
  } else if (main.x() - fitted.width() >= available.x()) {
    left = main.x() - fitted.width();
  }
  const int lowestTop = available.y() + available.height() - fitted.height();
  const int top = std::clamp(main.y(), available.y(), lowestTop);
  return {QPoint(left, top), fitted};
}

void PlaceWindow(QWidget& window, const QRect& outer) {
  const QSize frame = window.frameGeometry().size() - window.geometry().size();
  window.resize(outer.size() - frame);
  window.move(outer.topLeft());
}

}  // namespace zevo
