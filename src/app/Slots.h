// SPDX-License-Identifier: GPL-3.0-or-later
// The slot dialog's own state: the program slot last confirmed with "OK".
#pragma once

namespace zevo {

struct Slots {
  int SelectedSlot = 0;  // 0 to 4; 0 is "Slot 1"
};

}  // namespace zevo
