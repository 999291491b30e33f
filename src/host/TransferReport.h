// SPDX-License-Identifier: GPL-3.0-or-later
// The one report that ends a transfer to the brick whose parts did not all arrive.
#pragma once

#include <vector>

#include "host/Phrase.h"

namespace zevo {

struct TransferReport {
  // The report told whole: which parts the brick does not hold, why, and what to do.
  Phrase summary;
  // One text for each part not taken, with its own reason, in the order the parts were sent.
  std::vector<Phrase> parts;
};

}  // namespace zevo
