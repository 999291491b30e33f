// Placing a window by its outer rectangle, frame included where the platform reports the frame.
#pragma once

#include <QRect>
#include <QWidget>

namespace zevo {

// The window's outer size: its frame's where the platform has reported one, else its own.
QSize OuterSize(const QWidget& window);

// Moves and sizes window so that its outer rectangle is outer. Before the window is shown the
// frame is not known yet; placing it again once it is shown corrects for the frame.
void PlaceWindow(QWidget& window, const QRect& outer);

}  // namespace zevo
