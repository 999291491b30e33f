// Outer sizes and placement of top-level windows.
#include "app/WindowPlacement.h"

namespace zevo {

QSize OuterSize(const QWidget& window) {
  return window.frameGeometry().size();
}

void PlaceWindow(QWidget& window, const QRect& outer) {
  const QSize frame = window.frameGeometry().size() - window.geometry().size();
  window.resize(outer.size() - frame);
  window.move(outer.topLeft());
}

}  // namespace zevo
