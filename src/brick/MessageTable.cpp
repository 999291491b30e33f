// SPDX-License-Identifier: GPL-3.0-or-later
// The message table and the lengths read from it.
#include "brick/MessageTable.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "brick/Frame.h"
#include "brick/LinkLogTexts.h"

namespace zevo {
namespace {

namespace t = link_log_texts;
using S = RequestSizing;

// Answers what a message is and how long it and its reply are from one constant table, kMessages.
// Lookups go through FindMessage, which clears the toggle bit first, so either form of an opcode
// finds the same row. RequestLength works on the bytes received so far and turns to the
// instruction table where a row holds no length of its own or no row exists. A check at compile
// time keeps the rows distinct.
constexpr std::uint8_t Code(MessageCode code) {
  return static_cast<std::uint8_t>(code);
}
constexpr std::uint8_t Code(Opcode opcode) {
  return static_cast<std::uint8_t>(opcode);
}

// A download block: opcode, block number and byte count before the data, its sum after.
constexpr std::size_t kBlockHead = 5;
// One opcode byte, two for the block number, two for the count and one for the sum make 6, so a
// block with 20 data bytes is 26 bytes long.
constexpr std::size_t kBlockFrame = kBlockHead + 1;

// An instruction taken as a message: its reply is the bare complement, and only stopping every
// task does no harm when carried out twice.
constexpr MessageInfo Direct(Opcode opcode, bool harmlessTwice = false,
                             TableText words = {nullptr, nullptr}) {
  // The request length of 0 is a filler: RequestLength takes the size of these rows from the
  // instruction table. Null words make RequestWords fall back to the disassembler.
  return {Code(opcode), words, S::ByInstruction, 0, 1, false, harmlessTwice, false};
}

// The values stand in the field order of MessageInfo, so the three flags at the end are easy to
// swap: numbered, harmlessTwice, withoutFirmware. Reply lengths count the opcode: four 16-bit
// numbers make the versions reply 1 + 8 = 9 bytes.
constexpr std::array kMessages{
    MessageInfo{Code(MessageCode::Alive), t::kAliveQuery, S::Fixed, 1, 1, false, true, true},
    MessageInfo{Code(MessageCode::ReadValue), t::kReadSource, S::Fixed, 3, 3, false, true, false},
    MessageInfo{Code(MessageCode::Versions), t::kVersionsQuery, S::Fixed, 1 + sizeof kVersionsKey,
                9, false, true, true},
    MessageInfo{Code(MessageCode::MemoryMap), t::kMemoryMapQuery, S::Fixed, 1, 1 + 94 * 2, false,
                true, false},
    MessageInfo{Code(MessageCode::StartTaskDownload), t::kStartTaskDownload, S::Fixed, 6, 2, true,
                false, false},
    MessageInfo{Code(MessageCode::Battery), t::kBatteryQuery, S::Fixed, 1, 3, false, true, false},
    MessageInfo{Code(MessageCode::StartSubroutineDownload), t::kStartSubroutineDownload, S::Fixed,
                6, 2, true, false, false},
    MessageInfo{Code(MessageCode::DeleteTasks), t::kDeleteTasks, S::Fixed, 1, 1, false, true,
                false},
    MessageInfo{Code(MessageCode::DownloadBlock), t::kDownloadBlock, S::ByBlockCount, kBlockFrame,
                2, true, false, false},
    MessageInfo{Code(MessageCode::DeleteSubroutines), t::kDeleteSubroutines, S::Fixed, 1, 1, false,
                true, false},
    MessageInfo{Code(MessageCode::SelectProgram), t::kSelectProgram, S::Fixed, 2, 1, false, true,
                false},
    Direct(Opcode::StopAll, true, t::kStopAllTasks),
    Direct(Opcode::SetVariable),
    Direct(Opcode::MotorsOnOff),
    Direct(Opcode::Direction),
    Direct(Opcode::SetPower),
    Direct(Opcode::PlaySound),
    Direct(Opcode::StartTask),
    Direct(Opcode::StopTask),
    Direct(Opcode::SensorType),
    Direct(Opcode::SensorMode),
    Direct(Opcode::ClearSensor),
};

// Both forms of every opcode in the table lead to one row only.
constexpr bool FormsApart() {
  for (const MessageInfo& a : kMessages) {
    // FindMessage compares against an opcode with this bit cleared, so a row stored in its second
    // form could never be found.
    if ((a.code & kToggleBit) != 0) return false;
    for (const MessageInfo& b : kMessages) {
      // Of two rows with the same base opcode, the search would only ever reach the first.
      if (&a != &b && BaseOpcode(a.code) == BaseOpcode(b.code)) return false;
    }
  }
  return true;
}
static_assert(FormsApart());

}  // namespace

const MessageInfo* FindMessage(std::uint8_t first) {
  const std::uint8_t base = BaseOpcode(first);
  const auto* row = std::find_if(kMessages.begin(), kMessages.end(),
                                 [base](const MessageInfo& info) { return info.code == base; });
  return row == kMessages.end() ? nullptr : &*row;
}

const MessageInfo& InfoOf(MessageCode code) {
  const MessageInfo* info = FindMessage(Code(code));
  // Reached when a MessageCode is added without a row in kMessages.
  if (info == nullptr) throw std::logic_error("message missing from the table");
  return *info;
}

Message OtherForm(Message message) {
  // Flipping the bit works in both directions: 0x10 becomes 0x18, and 0x18 becomes 0x10 again. An
  // empty message has no opcode and comes back as it is.
  if (!message.empty()) message[0] = static_cast<std::uint8_t>(message[0] ^ kToggleBit);
  return message;
}

bool IsDirectInstruction(Opcode opcode) {
  const MessageInfo* info = FindMessage(Code(opcode));
  // The lookup ignores the toggle bit, so the code is compared again to turn down an opcode that
  // only matches a row in its second form. The sizing then tells instructions from the other
  // messages.
  return info != nullptr && info->code == Code(opcode) && info->sizing == S::ByInstruction;
}

std::size_t RequestLength(const Message& sofar) {
  if (sofar.empty()) return FrameReader::kLengthUnknownYet;
  const std::uint8_t base = BaseOpcode(sofar[0]);
  const MessageInfo* info = FindMessage(base);
  if (info == nullptr || info->sizing == S::ByInstruction) {
    // Instructions without a row of their own get their length here too; only an opcode missing
    // from both tables is left to the sum.
    if (FindInstruction(base) == nullptr) return FrameReader::kLengthBySum;
    return static_cast<std::size_t>(InstructionSize(static_cast<Opcode>(base)));
  }
  if (info->sizing == S::Fixed) return info->requestLength;
  // The count is in bytes 3 and 4, so it can't be read before five bytes are there.
  if (sofar.size() < kBlockHead) return FrameReader::kLengthUnknownYet;
  // The count comes low byte first: 0x14 0x00 is 20, which gives 6 + 20 = 26.
  return info->requestLength + static_cast<std::size_t>(sofar[3] | (sofar[4] << 8));
}

std::size_t ReplyLength(std::uint8_t requestFirst) {
  const MessageInfo* info = FindMessage(requestFirst);
  return info == nullptr ? 1 : info->replyLength;
}

}  // namespace zevo
