// SPDX-License-Identifier: GPL-3.0-or-later
// Brick1's stored 24 bytes, and the widget size they carry turned into pixels.
#include "brick/ControlData.h"

#include <cmath>

namespace zevo {
namespace {

// Keeps Brick1's stored state as raw bytes, decodes its size from them on demand and scales that
// to pixels. The two pixel getters differ only in the field they pass to ToPixels.
constexpr double kHundredthsOfMillimetrePerInch = 2540.0;

// The product is formed in int before the floating-point division, so it must fit in int. 720 at
// 120 pixels per inch gives 86400 / 2540.0 = 34.02, hence 34.
int ToPixels(std::int32_t hundredthsOfMillimetre, int pixelsPerInch) {
  return static_cast<int>(
      std::lround(hundredthsOfMillimetre * pixelsPerInch / kHundredthsOfMillimetrePerInch));
}

}  // namespace

ControlData ControlData::Brick1() {
  return ControlData(Bytes{0x00, 0x00, 0x01, 0x00, 0xD0, 0x02, 0x00, 0x00, 0xD0, 0x02, 0x00, 0x00,
                           0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x04});
}

int ControlData::WidthInPixels(int pixelsPerInch) const {
  return ToPixels(Width(), pixelsPerInch);
}

int ControlData::HeightInPixels(int pixelsPerInch) const {
  return ToPixels(Height(), pixelsPerInch);
}

// The index is unchecked, so offset + 3 must stay below kSize. Bytes D0 02 00 00 give 0xD0 + 2 *
// 256 = 720.
std::int32_t ControlData::ReadInt32(std::size_t offset) const {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value |= static_cast<std::uint32_t>(bytes_[offset + i]) << (8 * i);
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace zevo
