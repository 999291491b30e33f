// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual brick's program memory: five slots of tasks and subroutines as byte code, within
// the memory limit, filled by downloads of numbered blocks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "brick/BrickResources.h"
#include "brick/InstructionSet.h"
#include "brick/MemoryMap.h"
#include "brick/WireMessage.h"

namespace zevo {

// The address of the first byte of program memory.
inline constexpr std::uint16_t kProgramStart = 0x8000;

class ProgramMemory {
 public:
  // nullptr when the slot holds no such task or subroutine.
  const ByteCode* Code(int slot, DefinitionKind kind, int number) const;
  // Bytes held by all slots together.
  std::size_t Used() const;
  // Where the parts lie: from kProgramStart, every part after the one before in the map's order,
  // then the data log of datalogSize entries with datalogUsed of them filled, then the free
  // memory up to the end of kProgramMemory.
  MemoryMap Map(std::size_t datalogSize, std::size_t datalogUsed) const;

  // Status bytes of the download messages (kStatusDone, ...).
  std::uint8_t StartDownload(int slot, DefinitionKind kind, int number, std::size_t length);
  // Block blockNumber of the started download; the last one (number 0) stores the code.
  std::uint8_t Block(int blockNumber, std::span<const std::uint8_t> data, std::uint8_t checksum);
  void DeleteAll(int slot, DefinitionKind kind);

 private:
  struct Download {
    int slot;
    DefinitionKind kind;
    int number;
    std::size_t length;
    int nextBlock;
    ByteCode data;
  };
  std::optional<ByteCode>& Place(int slot, DefinitionKind kind, int number);
  const std::optional<ByteCode>& Place(int slot, DefinitionKind kind, int number) const;

  std::array<std::array<std::optional<ByteCode>, kTasks>, kProgramSlots> tasks_;
  std::array<std::array<std::optional<ByteCode>, kSubroutines>, kProgramSlots> subroutines_;
  std::optional<Download> download_;
  // The last block taken, so that the same block sent again is answered as taken.
  std::optional<std::pair<int, ByteCode>> lastBlock_;
};

}  // namespace zevo
