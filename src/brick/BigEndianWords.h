// SPDX-License-Identifier: GPL-3.0-or-later
// 16-bit numbers high byte first, as the brick's replies about its own state carry them (its
// other messages put the low byte first).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zevo {

// The index-th word of bytes.
inline int BigEndianWord(std::span<const std::uint8_t> bytes, std::size_t index) {
  return (bytes[2 * index] << 8) | bytes[2 * index + 1];
}

inline void PutBigEndianWord(int value, std::vector<std::uint8_t>& bytes) {
  bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

}  // namespace zevo
