// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the memory map, and the length of a part from its neighbour's address.
#include "brick/MemoryMap.h"

#include "brick/BigEndianWords.h"
#include "brick/BrickResources.h"

namespace zevo {
namespace {

constexpr std::size_t kFirstTaskEntry = kProgramSlots * kSubroutines;

}  // namespace

std::optional<MemoryMap> MemoryMap::FromPayload(std::span<const std::uint8_t> payload) {
  if (payload.size() != 2 * kEntries) return std::nullopt;
  Addresses addresses{};
  for (std::size_t entry = 0; entry < kEntries; ++entry) {
    addresses[entry] = static_cast<std::uint16_t>(BigEndianWord(payload, entry));
  }
  return MemoryMap(addresses);
}

std::vector<std::uint8_t> MemoryMap::Payload() const {
  std::vector<std::uint8_t> payload;
  payload.reserve(2 * kEntries);
  for (std::uint16_t address : addresses_) PutBigEndianWord(address, payload);
  return payload;
}

std::size_t MemoryMap::EntryOf(int slot, DefinitionKind kind, int number) {
  const auto s = static_cast<std::size_t>(slot);
  const auto n = static_cast<std::size_t>(number);
  return kind == DefinitionKind::Subroutine ? s * kSubroutines + n
                                            : kFirstTaskEntry + s * kTasks + n;
}

// A next address below the part's own (a map that does not keep the parts in its order) tells
// nothing of its length: the part reads as not there.
std::size_t MemoryMap::PartLength(int slot, DefinitionKind kind, int number) const {
  const std::size_t entry = EntryOf(slot, kind, number);
  const std::uint16_t start = addresses_[entry];
  const std::uint16_t next = addresses_[entry + 1];
  return next > start ? static_cast<std::size_t>(next - start) : 0;
}

}  // namespace zevo
