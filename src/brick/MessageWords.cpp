// SPDX-License-Identifier: GPL-3.0-or-later
// Words by opcode; an instruction that acts at once reads as the disassembler writes it.
#include "brick/MessageWords.h"

#include <array>
#include <cstdio>

#include "brick/Disassembler.h"
#include "brick/LinkLogTexts.h"

namespace zevo {
namespace {

namespace t = link_log_texts;

// Turns the raw bytes of a request or a reply into phrases for the log. RequestWords finds the
// table row by the first byte and fills its text with numbers from the message; a request without
// a row or without words goes through the disassembler instead. ReplyWords has no request at hand
// and works out the opcode from the reply's own first byte. Numbers that a short message doesn't
// hold read as 0, so a cut-off message still gets its words.
int Word16(const Message& message, std::size_t at) {
  if (message.size() < at + 2) return 0;
  return message[at] | (message[at + 1] << 8);
}

Phrase StatusWords(const Message& reply) {
  // By the status's number; 5 has no meaning of its own.
  static constexpr std::array<TableText, 7> kKnown{
      t::kDone,       t::kNotEnoughMemory,         t::kBadNumber,        t::kChecksumWrong,
      t::kOutOfOrder, TableText{nullptr, nullptr}, t::kNoDownloadStarted};
  if (reply.size() < 2) return t::kNoStatus;
  // The size is checked before the array is indexed. Status 5 stops at its null text and status 7
  // at the size, and both are then shown as plain numbers.
  if (reply[1] < kKnown.size() && kKnown[reply[1]].english != nullptr) return kKnown[reply[1]];
  return {t::kStatus, {Phrase::Number(reply[1])}};
}

// The versions and the memory map carry their numbers high byte first.
int BigWord16(const Message& message, std::size_t at) {
  if (message.size() < at + 2) return 0;
  // The bytes 0x03 0x01 give 3 * 256 + 1 = 769 here, where Word16 would give 259.
  return (message[at] << 8) | message[at + 1];
}

// An instruction that acts at once, as the disassembler writes it: the byte code's own words,
// the same in every language.
Phrase InstructionWords(const Message& request) {
  Message instruction = request;
  // The disassembler is given the first form of the opcode, so both forms of a message read the
  // same. The message must not be empty; RequestWords has already seen to that.
  instruction[0] = BaseOpcode(request[0]);
  const std::vector<DisassembledLine> lines = Disassemble(instruction);
  // More than one line means the bytes are not a single instruction, and a line starting with
  // "byte " is not taken as one either.
  const bool known = lines.size() == 1 && !lines[0].text.starts_with("byte ");
  return known ? Phrase::Verbatim(lines[0].text) : Phrase(t::kUnknownMessage);
}

Phrase ByteCount(int count) {
  return count == 1 ? Phrase(t::kOneByte) : Phrase(t::kBytes, {Phrase::Number(count)});
}

}  // namespace

Phrase RequestWords(const Message& request) {
  if (request.empty()) return t::kEmptyMessage;
  const MessageInfo* info = FindMessage(request[0]);
  if (info == nullptr || info->words.english == nullptr) return InstructionWords(request);
  const int at1 = request.size() > 1 ? request[1] : 0;
  switch (static_cast<MessageCode>(info->code)) {
    case MessageCode::SelectProgram:
      return {info->words, {Phrase::Number(at1)}};
    case MessageCode::ReadValue:
      return {info->words,
              {Phrase::Number(at1), Phrase::Number(request.size() > 2 ? request[2] : 0)}};
    case MessageCode::StartTaskDownload:
    case MessageCode::StartSubroutineDownload:
      // The number is in bytes 2 and 3 and the length in bytes 4 and 5; byte 1 is not shown.
      return {info->words, {Phrase::Number(Word16(request, 2)), ByteCount(Word16(request, 4))}};
    case MessageCode::DownloadBlock: {
      const int number = Word16(request, 1);
      const Phrase bytes = ByteCount(Word16(request, 3));
      // Block number 0 marks the last block, so it gets a text without a number.
      if (number == 0) return {t::kDownloadLastBlock, {bytes}};
      return {info->words, {Phrase::Number(number), bytes}};
    }
    default:
      return info->words;
  }
}

Phrase ReplyWords(const Message& reply) {
  if (reply.empty()) return t::kEmptyReply;
  // The complement undoes itself: a reply starting with 0xEF gives 0x10, and one starting with
  // 0xE7 gives 0x18, which FindMessage also takes to the Alive row.
  const MessageInfo* info = FindMessage(ReplyOpcode(reply[0]));
  // No MessageCode is 0, so an unknown reply ends in the default case, as do replies to direct
  // instructions.
  switch (static_cast<MessageCode>(info != nullptr ? info->code : 0)) {
    case MessageCode::Alive:
      return t::kAlive;
    case MessageCode::Battery:
      return {t::kBattery, {Phrase::Number(Word16(reply, 1))}};
    case MessageCode::ReadValue:
      // Values are signed: 0xFF 0xFF is 65535 as a word and -1 after the cast. The battery reading
      // above stays unsigned.
      return {t::kValue, {Phrase::Number(static_cast<std::int16_t>(Word16(reply, 1)))}};
    case MessageCode::Versions:
      return {t::kVersions,
              {Phrase::Number(BigWord16(reply, 1)), Phrase::Number(BigWord16(reply, 3)),
               Phrase::Number(BigWord16(reply, 5)), Phrase::Number(BigWord16(reply, 7))}};
    case MessageCode::MemoryMap:
      return t::kMemoryMap;
    case MessageCode::StartTaskDownload:
    case MessageCode::StartSubroutineDownload:
    case MessageCode::DownloadBlock:
      return StatusWords(reply);
    default:
      return t::kDone;
  }
}

std::string HexBytes(const Message& bytes) {
  std::string text;
  for (std::uint8_t byte : bytes) {
    // Two digits and the terminating null need three of these four places.
    char digits[4];
    std::snprintf(digits, sizeof digits, "%02X", byte);
    if (!text.empty()) text += ' ';
    text += digits;
  }
  return text;
}

}  // namespace zevo
