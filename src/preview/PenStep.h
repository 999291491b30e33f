// SPDX-License-Identifier: GPL-3.0-or-later
// One step of a pen run that the interpreter hands the canvas in a batch.
#pragma once

#include <cstdint>

#include "preview/Colour.h"

namespace zevo {

struct PenStep {
  enum class Call : std::uint8_t {
    kSetPenWidth,    // SetPenWidth(x), y times in a row (at least once)
    kColouredLineTo  // SetPenColour(colour), then LineTo(x, y)
  };
  Call call = Call::kSetPenWidth;
  Colour colour;
  std::int32_t x = 0;
  std::int32_t y = 0;
};

}  // namespace zevo
