// SPDX-License-Identifier: GPL-3.0-or-later
// The memory map as the brick's reply carries it: high byte first, every part's length from its
// neighbour's address, a part not there of length 0.
#include "brick/MemoryMap.h"

#include <gtest/gtest.h>

namespace zevo {
namespace {

// A part of a slot, and its entry or its length.
struct PartCase {
  int slot;
  DefinitionKind kind;
  int number;
  std::size_t expected;
};

MemoryMap::Addresses AllAt(std::uint16_t address) {
  MemoryMap::Addresses addresses{};
  addresses.fill(address);
  return addresses;
}

TEST(MemoryMap, ReadsTheAddressesHighByteFirstAndWritesThemBack) {
  std::vector<std::uint8_t> payload(2 * MemoryMap::kEntries, 0);
  payload[0] = 0x81;  // subroutine 0 of slot 0
  payload[1] = 0x02;
  payload[2 * 40] = 0x12;  // task 0 of slot 0
  payload[2 * 40 + 1] = 0x34;
  const std::optional<MemoryMap> map = MemoryMap::FromPayload(payload);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->Entries()[0], 0x8102);
  EXPECT_EQ(map->Entries()[40], 0x1234);
  EXPECT_EQ(map->Payload(), payload);
  for (const std::size_t size :
       {std::size_t{0}, 2 * MemoryMap::kEntries - 1, 2 * MemoryMap::kEntries + 2}) {
    EXPECT_FALSE(MemoryMap::FromPayload(std::vector<std::uint8_t>(size, 0))) << size;
  }
}

TEST(MemoryMap, EntriesGoSubroutinesSlotBySlotThenTasks) {
  for (const PartCase& c : std::vector<PartCase>{{0, DefinitionKind::Subroutine, 0, 0},
                                                 {1, DefinitionKind::Subroutine, 0, 8},
                                                 {4, DefinitionKind::Subroutine, 7, 39},
                                                 {0, DefinitionKind::Task, 0, 40},
                                                 {2, DefinitionKind::Task, 3, 63},
                                                 {4, DefinitionKind::Task, 9, 89}}) {
    EXPECT_EQ(MemoryMap::EntryOf(c.slot, c.kind, c.number), c.expected)
        << c.slot << ' ' << c.number;
  }
}

TEST(MemoryMap, APartIsAsLongAsUpToTheNextEntrysAddress) {
  MemoryMap::Addresses addresses = AllAt(0x9000);
  // Subroutine 1 of slot 0 holds 12 bytes, task 2 of slot 1 holds 30, task 9 of slot 4 runs up
  // to the data log; subroutine 3's neighbour lies below it, which tells no length.
  for (std::size_t entry = 0; entry < 2; ++entry) addresses[entry] = 0x8000;
  for (std::size_t entry = 2; entry < 4; ++entry) addresses[entry] = 0x800C;
  addresses[3] = 0x8100;
  addresses[4] = 0x80F0;
  addresses[52] = 0x8200;
  addresses[53] = 0x821E;
  addresses[89] = 0x8F00;
  addresses[MemoryMap::kDatalogStart] = 0x8F05;
  const MemoryMap map(addresses);
  for (const PartCase& c : std::vector<PartCase>{{0, DefinitionKind::Subroutine, 0, 0},
                                                 {0, DefinitionKind::Subroutine, 1, 12},
                                                 {0, DefinitionKind::Subroutine, 3, 0},
                                                 {1, DefinitionKind::Task, 2, 30},
                                                 {1, DefinitionKind::Task, 3, 0x9000 - 0x821E},
                                                 {4, DefinitionKind::Task, 9, 5}}) {
    EXPECT_EQ(map.PartLength(c.slot, c.kind, c.number), c.expected) << c.slot << ' ' << c.number;
  }
}

}  // namespace
}  // namespace zevo
