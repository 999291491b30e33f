// SPDX-License-Identifier: GPL-3.0-or-later
// The versions reply: four numbers high byte first; firmware 0.0 is a brick without firmware.
#include "brick/BrickVersions.h"

#include <gtest/gtest.h>

namespace zevo {
namespace {

// Checks that a versions payload of eight bytes turns into four numbers and back into the same
// bytes, and that other lengths give no versions.
TEST(BrickVersions, ReadsFourNumbersHighByteFirst) {
  struct Case {
    std::vector<std::uint8_t> payload;
    std::optional<BrickVersions> versions;
  };
  // The bytes 01 02 give 1 * 256 + 2 = 258, which a reader taking the low byte first would turn
  // into 513.
  for (const Case& c : std::vector<Case>{
           {{0x00, 0x03, 0x00, 0x01, 0x00, 0x03, 0x00, 0x1C}, BrickVersions{3, 1, 3, 28}},
           {{0x01, 0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}, BrickVersions{258, 1, 0, 0}},
           {{0x00, 0x03, 0x00, 0x01, 0x00, 0x03, 0x00}, std::nullopt},
           {{}, std::nullopt}}) {
    EXPECT_EQ(BrickVersions::FromPayload(c.payload), c.versions) << c.payload.size();
    if (c.versions) {
      EXPECT_EQ(c.versions->Payload(), c.payload);
    }
  }
}

// Either number of the firmware pair being nonzero is enough, so 0.1 and 3.0 both count as
// firmware.
TEST(BrickVersions, OnlyFirmwareZeroPointZeroIsNoFirmware) {
  EXPECT_FALSE((BrickVersions{3, 1, 0, 0}.HasFirmware()));
  EXPECT_TRUE((BrickVersions{3, 1, 0, 1}.HasFirmware()));
  EXPECT_TRUE((BrickVersions{3, 1, 3, 0}.HasFirmware()));
  EXPECT_EQ(VersionText(3, 28), "3.28");
  EXPECT_EQ(VersionText(3, 1), "3.1");
}

}  // namespace
}  // namespace zevo
