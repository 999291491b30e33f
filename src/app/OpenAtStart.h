// SPDX-License-Identifier: GPL-3.0-or-later
// zevo FILE: the file of the command line opened in the main window.
#pragma once

#include <string>

#include "app/FormZevo.h"
#include "app/MessageBoxes.h"

namespace zevo {

// Opens file as "Open" does once the event loop runs, when the window is up, so that a file that
// cannot be opened is reported over it. The name is kept here until then.
void OpenAtStart(TFormZevo& window, MessageBoxes& messageBoxes, const std::string& file);

}  // namespace zevo
