// SPDX-License-Identifier: GPL-3.0-or-later
// The brick's messages: one table of what each one is (its opcode and other form, how long it
// and its reply are, whether the brick tells its resends apart by numbers, whether carrying it
// out twice does no harm, whether a brick without firmware answers it, its words in the link's
// log) that the frame reader, the serial link, the message builders, the virtual brick and the
// link's log all read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "brick/InstructionSet.h"
#include "host/TableText.h"

namespace zevo {

using Message = std::vector<std::uint8_t>;

// Opcodes of the messages that are not instructions of the byte code, in their first form; the
// instructions that the brick also takes as messages keep their Opcode.
enum class MessageCode : std::uint8_t {
  Alive = 0x10,
  ReadValue = 0x12,
  Versions = 0x15,
  MemoryMap = 0x20,
  StartTaskDownload = 0x25,
  Battery = 0x30,
  StartSubroutineDownload = 0x35,
  DeleteTasks = 0x40,
  DownloadBlock = 0x45,
  DeleteSubroutines = 0x70,
  SelectProgram = 0x91,
};

// The second form of an opcode has this bit flipped.
inline constexpr std::uint8_t kToggleBit = 0x08;

// How the length of a request is known.
enum class RequestSizing : std::uint8_t {
  Fixed,         // requestLength bytes
  ByBlockCount,  // requestLength bytes around the data, whose count follows the block number
  ByInstruction  // as long as the instruction of the byte code with this opcode
};

struct MessageInfo {
  std::uint8_t code;  // the first form
  // The request in the link's log (link_log_texts), its placeholders filled by RequestWords; no
  // text for an instruction, which reads as the disassembler writes it.
  TableText words;
  RequestSizing sizing;
  std::size_t requestLength;  // see RequestSizing; 0 for ByInstruction
  std::size_t replyLength;    // the whole reply, its opcode included
  // The brick tells a resend apart by the numbers in it, so it is always sent in its first form.
  bool numbered;
  // Carrying it out twice does no harm, so a try may change its form at every try.
  bool harmlessTwice;
  // A brick whose firmware is gone still answers it.
  bool withoutFirmware;
};

// The row of the message whose first byte is first, in either form; nullptr for none.
const MessageInfo* FindMessage(std::uint8_t first);
const MessageInfo& InfoOf(MessageCode code);

// The opcode of a message with its toggle bit cleared.
inline constexpr std::uint8_t BaseOpcode(std::uint8_t first) {
  return static_cast<std::uint8_t>(first & ~kToggleBit);
}
// The first byte of the reply to a message whose first byte is first.
inline constexpr std::uint8_t ReplyOpcode(std::uint8_t first) {
  return static_cast<std::uint8_t>(~first);
}
// The message in its other form.
Message OtherForm(Message message);

// The byte-code instructions that the brick also takes as messages, carried out at once.
bool IsDirectInstruction(Opcode opcode);

// A FrameReader::LengthRule for the messages the computer sends: the whole length once the first
// bytes tell it, FrameReader::kLengthUnknownYet before, FrameReader::kLengthBySum for an opcode
// the brick does not know.
std::size_t RequestLength(const Message& sofar);
// The length of the brick's reply to a message whose first byte is requestFirst.
std::size_t ReplyLength(std::uint8_t requestFirst);

// The fixed key that follows the opcode of the versions message; with another key the brick does
// not answer.
inline constexpr std::uint8_t kVersionsKey[] = {0x01, 0x03, 0x05, 0x07, 0x0B};

}  // namespace zevo
