// SPDX-License-Identifier: GPL-3.0-or-later
// Catching errors at the edge of an action, as the default error handler of the event loop.
#include "app/GuardedAction.h"

#include <exception>

#include "host/ActionError.h"

namespace zevo {

bool RunGuarded(MessageBoxes& messageBoxes, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    messageBoxes.ShowDefaultError(DefaultErrorText(error));
    return false;
  }
}

}  // namespace zevo
