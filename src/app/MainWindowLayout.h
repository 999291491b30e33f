// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of the main window's controls that FormPaint runs on every paint and resize.
#pragma once

#include <QRect>
#include <QSize>

#include "app/DesignScale.h"

namespace zevo {

// Where the laid-out controls stand, in the client area's coordinates.
struct MainWindowGeometry {
  QRect memo1;
  QRect panel1;
  QRect image1;  // inside Panel1: its client area, one bevel pixel in from each side
  QRect button1;
  QRect button2;
  QRect brick1;

  bool operator==(const MainWindowGeometry&) const = default;
};

// The twelve layout steps for a window whose outer size (frame included) is outer. Each step
// reads what the earlier ones set; divisions truncate. What no step sets keeps its value from
// current (the tops of Memo1 and Panel1, the buttons' and Brick1's sizes). The room below Memo1
// (150) and the buttons' distance from it (30) are designed sizes like the controls' and are
// scaled with them: unscaled, at 96 dpi the drawing area would reach 9 pixels into the buttons.
MainWindowGeometry LayOutMainWindow(QSize outer, const MainWindowGeometry& current,
                                    const DesignScale& scale);

}  // namespace zevo
