// SPDX-License-Identifier: GPL-3.0-or-later
// A message box shown during an action is the action's failure.
#include "cli/HeadlessPorts.h"

#include "host/ActionError.h"

namespace zevo::cli {

void HeadlessPorts::ThrowOnMessage() const {
  if (messages.Failure()) throw ActionError(*messages.Failure());
}

}  // namespace zevo::cli
