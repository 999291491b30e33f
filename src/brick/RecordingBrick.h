// SPDX-License-Identifier: GPL-3.0-or-later
// A brick side for hosts without a brick: a recording control with the brick on port 1, a queue
// for the host loop, and "Slot 1".
#pragma once

#include "brick/BrickHost.h"
#include "brick/QueueHostLoop.h"
#include "brick/RecordingControl.h"
#include "brick/SlotChoice.h"

namespace zevo {

struct RecordingBrick {
  BrickHost Host() { return {control, loop, slot}; }

  QueueHostLoop loop;
  RecordingControl control{loop};
  FixedSlotChoice slot;
};

}  // namespace zevo
