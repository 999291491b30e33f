// What a window gives its brick side: the control behind Spirit1, the host's loop, and the slot
// choice of its slot dialog. The host keeps all three alive as long as the window.
#pragma once

#include "brick/HostLoop.h"
#include "brick/SlotChoice.h"
#include "brick/SpiritControl.h"

namespace zevo {

struct BrickHost {
  SpiritControl& control;
  HostLoop& loop;
  const SlotChoice& slot;
};

}  // namespace zevo
