// SPDX-License-Identifier: GPL-3.0-or-later
// How screen readers see ZEVO's own controls: Brick1 as a button that can be pressed, the drawing
// and the brick's paper as pictures, a choice box by its name and not by its current item, the
// brick window and the help window as windows.
#pragma once

namespace zevo {

// Makes the interfaces known to Qt's accessibility; once is enough, again does nothing.
void InstallAccessibleControls();

}  // namespace zevo
