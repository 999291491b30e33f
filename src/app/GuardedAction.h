// SPDX-License-Identifier: GPL-3.0-or-later
// The edge of every action: an error that escapes it goes to the default error box.
#pragma once

#include <functional>

#include "app/MessageBoxes.h"

namespace zevo {

// Runs action; an exception that escapes it (ActionError or any other standard exception) is
// shown with its text in the default error box ("out of memory" for an allocation that failed),
// and what the action did before stays done.
// True when the action ran to its end.
bool RunGuarded(MessageBoxes& messageBoxes, const std::function<void()>& action);

}  // namespace zevo
