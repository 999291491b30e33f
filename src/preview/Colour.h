// SPDX-License-Identifier: GPL-3.0-or-later
// Colours as red, green, blue, and the colours the drawing surface uses.
#pragma once

#include <cstdint>

namespace zevo {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kBlack{0, 0, 0};         // border of the cleared bitmap
inline constexpr Colour kWhite{255, 255, 255};   // background; brush between PEN markers
inline constexpr Colour kSilver{192, 192, 192};  // grid lines
inline constexpr Colour kNavy{0, 0, 128};        // pen after clearing; FORWARD with the pen down
inline constexpr Colour kGrey{128, 128, 128};    // FORWARD with the pen lifted
inline constexpr Colour kRed{255, 0, 0};         // fill of the start marker
inline constexpr Colour kFuchsia{255, 0, 255};   // fill of the PEN UP marker
inline constexpr Colour kLime{0, 255, 0};        // fill of the PEN DOWN marker

}  // namespace zevo
