// SPDX-License-Identifier: GPL-3.0-or-later
// Building the download messages.
#include "brick/WireMessage.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace zevo {
namespace {

// Lays out download messages as bytes: an opcode, then numbers of 16 bits with the low byte first,
// then any data. A definition's code is cut into blocks, each with its own length and checksum.
// Numbers above 65535 lose their upper bits in Put16.
void Put16(std::size_t value, Message& message) {
  message.push_back(static_cast<std::uint8_t>(value & 0xFF));
  message.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

}  // namespace

Message BareMessage(MessageCode code) {
  // requestLength counts the opcode too, so 1 means no operands.
  if (InfoOf(code).requestLength != 1) throw std::logic_error("the message carries operands");
  return {static_cast<std::uint8_t>(code)};
}

Message SelectProgramMessage(int slot) {
  return {static_cast<std::uint8_t>(MessageCode::SelectProgram), static_cast<std::uint8_t>(slot)};
}

Message VersionsMessage() {
  Message message(1 + sizeof kVersionsKey);
  message[0] = static_cast<std::uint8_t>(MessageCode::Versions);
  std::copy(std::begin(kVersionsKey), std::end(kVersionsKey), message.begin() + 1);
  return message;
}

// Always six bytes: for number 3 and length 300 the opcode is followed by 0, 3, 0, 44, 1.
Message StartDownloadMessage(DefinitionKind kind, int number, std::size_t length) {
  const MessageCode code = kind == DefinitionKind::Task ? MessageCode::StartTaskDownload
                                                        : MessageCode::StartSubroutineDownload;
  Message message{static_cast<std::uint8_t>(code), 0x00};
  Put16(static_cast<std::size_t>(number), message);
  Put16(length, message);
  return message;
}

std::uint8_t BlockChecksum(std::span<const std::uint8_t> data) {
  unsigned sum = 0;
  for (std::uint8_t byte : data) sum += byte;
  // Only the low byte of the sum is kept: 200 + 100 = 300 gives 44.
  return static_cast<std::uint8_t>(sum & 0xFF);
}

Message DownloadBlockMessage(int blockNumber, std::span<const std::uint8_t> data) {
  Message message{static_cast<std::uint8_t>(MessageCode::DownloadBlock)};
  Put16(static_cast<std::size_t>(blockNumber), message);
  Put16(data.size(), message);
  message.insert(message.end(), data.begin(), data.end());
  message.push_back(BlockChecksum(data));
  return message;
}

std::vector<Message> DownloadBlockMessages(std::span<const std::uint8_t> code) {
  std::vector<Message> blocks;
  std::size_t at = 0;
  // Tests at the end so that empty code still yields one block, numbered 0 and without data. 45
  // bytes give blocks 1, 2 and 0 of 20, 20 and 5 bytes; 40 bytes give 1 and 0, both full.
  do {
    const std::size_t count = std::min(kBlockSize, code.size() - at);
    const bool last = at + count == code.size();
    const int number = last ? 0 : static_cast<int>(blocks.size()) + 1;
    blocks.push_back(DownloadBlockMessage(number, code.subspan(at, count)));
    at += count;
  } while (at < code.size());
  return blocks;
}

}  // namespace zevo
