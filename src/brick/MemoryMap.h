// SPDX-License-Identifier: GPL-3.0-or-later
// The brick's memory map, as the memory map message's reply carries it: where each subroutine and
// each task of every slot starts, where the data log is, and how much program memory is free.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "brick/DefinitionKind.h"

namespace zevo {

class MemoryMap {
 public:
  // Subroutines 0-7 of slots 0-4 (slot by slot), then tasks 0-9 of slots 0-4, then the four
  // entries below.
  static constexpr std::size_t kEntries = 94;
  static constexpr std::size_t kDatalogStart = 90;
  static constexpr std::size_t kDatalogNext = 91;  // the data log's next free entry
  static constexpr std::size_t kFreeStart = 92;    // the first free address of program memory
  static constexpr std::size_t kLastValid = 93;    // the last valid address of program memory
  using Addresses = std::array<std::uint16_t, kEntries>;

  explicit MemoryMap(const Addresses& addresses) : addresses_(addresses) {}

  // The reply's bytes after its opcode: the addresses, high byte first; nullopt when the reply is
  // not that long.
  static std::optional<MemoryMap> FromPayload(std::span<const std::uint8_t> payload);
  std::vector<std::uint8_t> Payload() const;

  // The entry of a slot's task or subroutine.
  static std::size_t EntryOf(int slot, DefinitionKind kind, int number);
  // From the part's address to the next entry's: a part that is not there has the address of the
  // part after it, so its length is 0.
  std::size_t PartLength(int slot, DefinitionKind kind, int number) const;
  const Addresses& Entries() const { return addresses_; }

  friend bool operator==(const MemoryMap&, const MemoryMap&) = default;

 private:
  Addresses addresses_;
};

}  // namespace zevo
