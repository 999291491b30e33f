// SPDX-License-Identifier: GPL-3.0-or-later
// Placing a window by its outer rectangle, frame included where the platform reports the frame.
#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

namespace zevo {

// The window's outer size: its frame's where the platform has reported one, else its own.
QSize OuterSize(const QWidget& window);

// Where a window of the outer size goes beside the main window's outer rectangle, within the
// screen's available area: right of it, else left of it, else at the area's right edge over it;
// as high as the main window where it fits. A size larger than the area is cut to it.
QRect BesideWindow(const QRect& main, const QSize& size, const QRect& available);

// A remembered place moved wholly onto the screens' available areas as they are now: onto the one
// it overlaps most, else the first; a size larger than that area is cut to it. The screens may
// have changed since, or the window been dragged partly off them.
QRect KeptOnScreen(const QRect& place, const QList<QRect>& available);

// Moves and sizes window so that its outer rectangle is outer. Before the window is shown the
// frame is not known yet; placing it again once it is shown corrects for the frame.
void PlaceWindow(QWidget& window, const QRect& outer);

}  // namespace zevo
