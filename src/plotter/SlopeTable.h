// SPDX-License-Identifier: GPL-3.0-or-later
// The slope table of the forward subroutine: for each angle k from 1 to 45 the pulse counts whose
// ratio gives the direction k degrees off the faster motor's axis.
#pragma once

#include <array>
#include <cstdint>

namespace zevo {

struct SlopePair {
  std::int16_t variable22;  // on count of motor 2, off count of motor 0
  std::int16_t variable23;  // on count of motor 0, off count of motor 2
};

inline constexpr int kSlopeRows = 45;

// Row k (1 to 45) is at index k - 1.
const std::array<SlopePair, kSlopeRows>& SlopeTable();

}  // namespace zevo
