// SPDX-License-Identifier: GPL-3.0-or-later
// One operation of the brick control as data: its DispID and its arguments in table order.
#pragma once

#include <vector>

#include "brick/OperationTable.h"

namespace zevo {

struct BrickOperation {
  DispId dispId;
  std::vector<BrickArgument> arguments = {};

  friend bool operator==(const BrickOperation&, const BrickOperation&) = default;
};

}  // namespace zevo
