// SPDX-License-Identifier: GPL-3.0-or-later
// The messages between the computer and the brick: their opcodes, the toggle rule, the download
// messages and the status bytes of the replies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "brick/DefinitionKind.h"
#include "brick/InstructionSet.h"

namespace zevo {

using Message = std::vector<std::uint8_t>;

// Request opcodes in their first form; the second form has kToggleBit flipped. Instructions of
// the byte code (14, 21, E1, 13, 51, 71, 81, 32, 42, D1) are also messages that act at once.
enum class MessageCode : std::uint8_t {
  Alive = 0x10,
  ReadValue = 0x12,
  Battery = 0x30,
  DeleteTasks = 0x40,
  StopAll = 0x50,
  DeleteSubroutines = 0x70,
  SelectProgram = 0x91,
  StartTaskDownload = 0x25,
  StartSubroutineDownload = 0x35,
  DownloadBlock = 0x45,
};

inline constexpr std::uint8_t kToggleBit = 0x08;

// The byte-code instructions that the brick also takes as messages, carried out at once.
bool IsDirectInstruction(Opcode opcode);

// The opcode of a message with its toggle bit cleared.
inline std::uint8_t BaseOpcode(std::uint8_t first) {
  return static_cast<std::uint8_t>(first & ~kToggleBit);
}

// The first byte of the reply to a message whose first byte is first.
inline std::uint8_t ReplyOpcode(std::uint8_t first) {
  return static_cast<std::uint8_t>(~first);
}

// Status byte of the replies to the download messages.
inline constexpr std::uint8_t kStatusDone = 0;
inline constexpr std::uint8_t kStatusNoMemory = 1;
inline constexpr std::uint8_t kStatusBadNumber = 2;  // task or subroutine number out of range
inline constexpr std::uint8_t kStatusBadChecksum = 3;
inline constexpr std::uint8_t kStatusBadBlock = 4;  // block out of order, or sizes do not add up
inline constexpr std::uint8_t kStatusNoDownload = 6;

// Data bytes in one download block (the last block carries the rest).
inline constexpr std::size_t kBlockSize = 20;

Message StartDownloadMessage(DefinitionKind kind, int number, std::size_t length);
// Block blockNumber (1, 2, ..., the last one 0) with its data and checksum.
Message DownloadBlockMessage(int blockNumber, std::span<const std::uint8_t> data);
// The download blocks of a definition's byte code: blocks 1, 2, ... of kBlockSize, the last 0.
std::vector<Message> DownloadBlockMessages(std::span<const std::uint8_t> code);
std::uint8_t BlockChecksum(std::span<const std::uint8_t> data);

}  // namespace zevo
