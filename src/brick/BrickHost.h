// SPDX-License-Identifier: GPL-3.0-or-later
// What a window gives its brick side: the control behind Brick1, the host's loop, and the slot
// choice of its slot dialog. The host keeps all three alive as long as the window.
#pragma once

#include "brick/BrickControl.h"
#include "brick/HostLoop.h"
#include "brick/SlotChoice.h"

namespace zevo {

struct BrickHost {
  BrickControl& control;
  HostLoop& loop;
  const SlotChoice& slot;
};

}  // namespace zevo
