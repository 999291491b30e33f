// SPDX-License-Identifier: GPL-3.0-or-later
// The control's persisted state: the 24 bytes stored with the main window, and the widget size
// that they carry.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zevo {

class ControlData {
 public:
  static constexpr std::size_t kSize = 24;
  using Bytes = std::array<std::uint8_t, kSize>;

  constexpr explicit ControlData(const Bytes& bytes) : bytes_(bytes) {}

  // The state of Brick1: a serial link to the brick, 720 x 720 hundredths of a millimetre.
  static ControlData Brick1();

  const Bytes& Data() const { return bytes_; }
  // Width and height in hundredths of a millimetre: the 32-bit little-endian values at byte 4
  // and byte 8.
  std::int32_t Width() const { return ReadInt32(4); }
  std::int32_t Height() const { return ReadInt32(8); }
  // The widget's size in pixels at the given resolution, rounded to the nearest pixel.
  int WidthInPixels(int pixelsPerInch) const;
  int HeightInPixels(int pixelsPerInch) const;

 private:
  std::int32_t ReadInt32(std::size_t offset) const;
  Bytes bytes_;
};

// The resolution the window was designed at.
inline constexpr int kDesignPixelsPerInch = 120;

}  // namespace zevo
