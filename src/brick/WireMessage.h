// SPDX-License-Identifier: GPL-3.0-or-later
// Building the messages that carry a download, and the status bytes of the brick's replies to
// them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "brick/DefinitionKind.h"
#include "brick/MessageTable.h"

namespace zevo {

// Status byte of the replies to the download messages.
inline constexpr std::uint8_t kStatusDone = 0;
inline constexpr std::uint8_t kStatusNoMemory = 1;
inline constexpr std::uint8_t kStatusBadNumber = 2;  // task or subroutine number out of range
inline constexpr std::uint8_t kStatusBadChecksum = 3;
inline constexpr std::uint8_t kStatusBadBlock = 4;  // block out of order, or sizes do not add up
inline constexpr std::uint8_t kStatusNoDownload = 6;

// Data bytes in one download block (the last block carries the rest).
inline constexpr std::size_t kBlockSize = 20;

// A message that is its opcode alone: alive, battery, the memory map, deleting.
Message BareMessage(MessageCode code);
Message SelectProgramMessage(int slot);
// The versions, asked with their fixed key.
Message VersionsMessage();
Message StartDownloadMessage(DefinitionKind kind, int number, std::size_t length);
// Block blockNumber (1, 2, ..., the last one 0) with its data and checksum.
Message DownloadBlockMessage(int blockNumber, std::span<const std::uint8_t> data);
// The download blocks of a definition's byte code: blocks 1, 2, ... of kBlockSize, the last 0.
std::vector<Message> DownloadBlockMessages(std::span<const std::uint8_t> code);
std::uint8_t BlockChecksum(std::span<const std::uint8_t> data);

}  // namespace zevo
