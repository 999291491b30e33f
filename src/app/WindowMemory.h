// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' state that is kept between runs: the main window's place, the state of the lists
// and check boxes of a window such as the brick window, and the document dialogs' folder.
#pragma once

#include <QWidget>

#include "app/Settings.h"

namespace zevo {

// The window's remembered place, kept on the screens as they are now. Once the window is shown:
// a window places itself at its designed place when it is first shown.
void RestorePlace(const Settings& settings, QWidget& window);
void RememberPlace(Settings& settings, const QWidget& window);

// Every named list (QComboBox, by its index) and check box of the window, under the window's name:
// a control added later is remembered with no more code. A remembered index beyond the list is
// left alone.
void RestoreControls(const Settings& settings, QWidget& window);
void RememberControls(Settings& settings, const QWidget& window);

}  // namespace zevo
