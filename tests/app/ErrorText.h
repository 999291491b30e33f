// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the ActionError that an action throws, for tests of the default error box's texts.
#pragma once

#include <QString>
#include <functional>

#include "host/ActionError.h"

namespace zevo {

// Empty when the action throws nothing.
inline QString ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ActionError& error) {
    return QString::fromStdString(error.what());
  }
  return {};
}

}  // namespace zevo
