// SPDX-License-Identifier: GPL-3.0-or-later
// Words by opcode; an instruction that acts at once reads as the disassembler writes it.
#include "brick/MessageWords.h"

#include <array>
#include <cstdio>

#include "brick/Disassembler.h"

namespace zevo {
namespace {

int Word16(const Message& message, std::size_t at) {
  if (message.size() < at + 2) return 0;
  return message[at] | (message[at + 1] << 8);
}

std::string StatusWords(const Message& reply) {
  static constexpr std::array<const char*, 7> kStatus{"done",
                                                      "not enough memory",
                                                      "bad task or subroutine number",
                                                      "block checksum wrong",
                                                      "block out of order",
                                                      "status 5",
                                                      "no download started"};
  if (reply.size() < 2) return "reply without status";
  if (reply[1] < kStatus.size()) return kStatus[reply[1]];
  return "status " + std::to_string(reply[1]);
}

// The versions and the memory map carry their numbers high byte first.
int BigWord16(const Message& message, std::size_t at) {
  if (message.size() < at + 2) return 0;
  return (message[at] << 8) | message[at + 1];
}

// An instruction that acts at once, as the disassembler writes it.
std::string InstructionWords(const Message& request) {
  Message instruction = request;
  instruction[0] = BaseOpcode(request[0]);
  const std::vector<DisassembledLine> lines = Disassemble(instruction);
  const bool known = lines.size() == 1 && !lines[0].text.starts_with("byte ");
  return known ? lines[0].text : "unknown message";
}

std::string Count(int count, const char* what) {
  return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

}  // namespace

std::string RequestWords(const Message& request) {
  if (request.empty()) return "empty message";
  const MessageInfo* info = FindMessage(request[0]);
  if (info == nullptr || info->words.empty()) return InstructionWords(request);
  const std::string words(info->words);
  const int at1 = request.size() > 1 ? request[1] : 0;
  switch (static_cast<MessageCode>(info->code)) {
    case MessageCode::SelectProgram:
      return words + " " + std::to_string(at1);
    case MessageCode::ReadValue:
      return words + " " + std::to_string(at1) + " value " +
             std::to_string(request.size() > 2 ? request[2] : 0);
    case MessageCode::StartTaskDownload:
    case MessageCode::StartSubroutineDownload:
      return words + " " + std::to_string(Word16(request, 2)) + ", " +
             Count(Word16(request, 4), "byte");
    case MessageCode::DownloadBlock: {
      const int number = Word16(request, 1);
      return (number == 0 ? words.substr(0, words.find(' ')) + " last block"
                          : words + " " + std::to_string(number)) +
             ", " + Count(Word16(request, 3), "byte");
    }
    default:
      return words;
  }
}

std::string ReplyWords(const Message& reply) {
  if (reply.empty()) return "empty reply";
  const MessageInfo* info = FindMessage(ReplyOpcode(reply[0]));
  switch (static_cast<MessageCode>(info != nullptr ? info->code : 0)) {
    case MessageCode::Alive:
      return "alive";
    case MessageCode::Battery:
      return "battery " + std::to_string(Word16(reply, 1)) + " mV";
    case MessageCode::ReadValue:
      return "value " + std::to_string(static_cast<std::int16_t>(Word16(reply, 1)));
    case MessageCode::Versions:
      return "ROM " + std::to_string(BigWord16(reply, 1)) + "." +
             std::to_string(BigWord16(reply, 3)) + ", firmware " +
             std::to_string(BigWord16(reply, 5)) + "." + std::to_string(BigWord16(reply, 7));
    case MessageCode::MemoryMap:
      return "memory map";
    case MessageCode::StartTaskDownload:
    case MessageCode::StartSubroutineDownload:
    case MessageCode::DownloadBlock:
      return StatusWords(reply);
    default:
      return "done";
  }
}

std::string HexBytes(const Message& bytes) {
  std::string text;
  for (std::uint8_t byte : bytes) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%02X", byte);
    if (!text.empty()) text += ' ';
    text += digits;
  }
  return text;
}

}  // namespace zevo
