// SPDX-License-Identifier: GPL-3.0-or-later
// The versions the brick tells of itself: its ROM and its firmware, as the versions message's
// reply carries them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zevo {

struct BrickVersions {
  int romMajor = 0;
  int romMinor = 0;
  int firmwareMajor = 0;
  int firmwareMinor = 0;

  // A brick whose firmware is gone answers firmware 0.0.
  bool HasFirmware() const { return firmwareMajor != 0 || firmwareMinor != 0; }

  // The reply's bytes after its opcode: four 16-bit numbers, high byte first; nullopt when the
  // reply is not that long.
  static std::optional<BrickVersions> FromPayload(std::span<const std::uint8_t> payload);
  std::vector<std::uint8_t> Payload() const;

  friend bool operator==(const BrickVersions&, const BrickVersions&) = default;
};

// MAJOR.MINOR, both in decimal: "3.1", "3.28".
std::string VersionText(int major, int minor);

}  // namespace zevo
