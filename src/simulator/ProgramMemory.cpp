// SPDX-License-Identifier: GPL-3.0-or-later
// Downloads: a started download collects its blocks in order and stores them with the last one;
// a block that is out of order, does not add up or has a wrong checksum stores nothing.
#include "simulator/ProgramMemory.h"

#include <algorithm>

namespace zevo {
namespace {

// Holds byte code by slot, kind and number, and builds new code from a sequence of calls.
// StartDownload checks the room and opens download_, Block appends to it, and the block numbered 0
// moves the collected bytes to the place that Code, Used and Map read. Until that move, the code
// already in the place stays readable. Block needs an open download, except for a repeat of the
// block last taken.
int Count(DefinitionKind kind) {
  return kind == DefinitionKind::Task ? kTasks : kSubroutines;
}

}  // namespace

// Slot and number index the arrays unchecked, so they must be in range already.
std::optional<ByteCode>& ProgramMemory::Place(int slot, DefinitionKind kind, int number) {
  const auto s = static_cast<std::size_t>(slot);
  const auto n = static_cast<std::size_t>(number);
  return kind == DefinitionKind::Task ? tasks_[s][n] : subroutines_[s][n];
}

const std::optional<ByteCode>& ProgramMemory::Place(int slot, DefinitionKind kind,
                                                    int number) const {
  return const_cast<ProgramMemory*>(this)->Place(slot, kind, number);
}

const ByteCode* ProgramMemory::Code(int slot, DefinitionKind kind, int number) const {
  if (slot < 0 || slot >= kProgramSlots || number < 0 || number >= Count(kind)) return nullptr;
  const std::optional<ByteCode>& code = Place(slot, kind, number);
  // Null means nothing stored; stored code of zero length still gives a pointer. The pointer leads
  // into the arrays and must not be used after DeleteAll clears that place.
  return code ? &*code : nullptr;
}

std::size_t ProgramMemory::Used() const {
  std::size_t used = 0;
  for (const auto& slot : tasks_) {
    for (const auto& code : slot) used += code ? code->size() : 0;
  }
  for (const auto& slot : subroutines_) {
    for (const auto& code : slot) used += code ? code->size() : 0;
  }
  return used;
}

MemoryMap ProgramMemory::Map(std::size_t datalogSize, std::size_t datalogUsed) const {
  const auto address = [](std::size_t at) { return static_cast<std::uint16_t>(at); };
  MemoryMap::Addresses addresses{};
  std::size_t next = kProgramStart;
  for (const DefinitionKind kind : {DefinitionKind::Subroutine, DefinitionKind::Task}) {
    for (int slot = 0; slot < kProgramSlots; ++slot) {
      for (int number = 0; number < Count(kind); ++number) {
        const ByteCode* code = Code(slot, kind, number);
        // A part that is absent gets the address of the one after it: with 10 bytes, nothing, then
        // more code, the addresses are 0x8000, 0x800A and 0x800A.
        addresses[MemoryMap::EntryOf(slot, kind, number)] = address(next);
        next += code != nullptr ? code->size() : 0;
      }
    }
  }
  // A data log entry is one 16-bit value.
  addresses[MemoryMap::kDatalogStart] = address(next);
  addresses[MemoryMap::kDatalogNext] = address(next + 2 * datalogUsed);
  // The whole log is set aside, filled or not: with 100 entries and 3 filled, the next entry lies
  // 6 bytes past the log's start and free memory 200.
  addresses[MemoryMap::kFreeStart] = address(next + 2 * datalogSize);
  addresses[MemoryMap::kLastValid] = address(kProgramStart + kProgramMemory - 1);
  return MemoryMap(addresses);
}

std::uint8_t ProgramMemory::StartDownload(int slot, DefinitionKind kind, int number,
                                          std::size_t length) {
  // Even a start that is refused below ends the download in progress. Forgetting the last block
  // keeps an equal first block of the new download from being taken for a repeat and left out.
  download_.reset();
  lastBlock_.reset();
  if (number < 0 || number >= Count(kind)) return kStatusBadNumber;
  const ByteCode* replaced = Code(slot, kind, number);
  // The code to be replaced does not count: with 100 bytes used, 40 of them in this place, 50 new
  // bytes need 110.
  if (Used() - (replaced ? replaced->size() : 0) + length > kProgramMemory) {
    return kStatusNoMemory;
  }
  download_ = Download{slot, kind, number, length, 1, {}};
  return kStatusDone;
}

std::uint8_t ProgramMemory::Block(int blockNumber, std::span<const std::uint8_t> data,
                                  std::uint8_t checksum) {
  if (BlockChecksum(data) != checksum) return download_ ? kStatusBadChecksum : kStatusNoDownload;
  // A computer that missed the reply sends the block again; it is in memory already.
  if (lastBlock_ && lastBlock_->first == blockNumber &&
      std::equal(data.begin(), data.end(), lastBlock_->second.begin(), lastBlock_->second.end())) {
    return kStatusDone;
  }
  // This has to follow the test for a repeat: the last block closes the download, so its repeat
  // would otherwise be refused here.
  if (!download_) return kStatusNoDownload;
  const bool last = blockNumber == 0;
  const std::size_t total = download_->data.size() + data.size();
  const bool inOrder = last || blockNumber == download_->nextBlock;
  // Block 0 may come at any point, but the total must then match exactly: a length of 45 is met by
  // blocks 1, 2 and 0 of 20, 20 and 5 bytes. A refused block leaves the download open and
  // unchanged, so the right one can still follow.
  if (!inOrder || total > download_->length || (last && total != download_->length)) {
    return kStatusBadBlock;
  }
  download_->data.insert(download_->data.end(), data.begin(), data.end());
  ++download_->nextBlock;
  lastBlock_.emplace(blockNumber, ByteCode(data.begin(), data.end()));
  if (last) {
    Place(download_->slot, download_->kind, download_->number) = std::move(download_->data);
    download_.reset();
  }
  return kStatusDone;
}

// An open download is left alone, so its last block can still store code here afterwards.
void ProgramMemory::DeleteAll(int slot, DefinitionKind kind) {
  for (int number = 0; number < Count(kind); ++number) Place(slot, kind, number).reset();
}

}  // namespace zevo
