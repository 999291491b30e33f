// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the versions reply: its numbers go high byte first, unlike the rest of the
// brick's messages.
#include "brick/BrickVersions.h"

#include "brick/BigEndianWords.h"

namespace zevo {
namespace {

constexpr std::size_t kVersionNumbers = 4;

}  // namespace

std::optional<BrickVersions> BrickVersions::FromPayload(std::span<const std::uint8_t> payload) {
  if (payload.size() != 2 * kVersionNumbers) return std::nullopt;
  return BrickVersions{BigEndianWord(payload, 0), BigEndianWord(payload, 1),
                       BigEndianWord(payload, 2), BigEndianWord(payload, 3)};
}

std::vector<std::uint8_t> BrickVersions::Payload() const {
  std::vector<std::uint8_t> payload;
  for (int number : {romMajor, romMinor, firmwareMajor, firmwareMinor}) {
    PutBigEndianWord(number, payload);
  }
  return payload;
}

std::string VersionText(int major, int minor) {
  return std::to_string(major) + '.' + std::to_string(minor);
}

}  // namespace zevo
