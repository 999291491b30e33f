// SPDX-License-Identifier: GPL-3.0-or-later
// Lengths by opcode: the link messages of their own, the instructions from the instruction table.
#include "brick/MessageLength.h"

#include "brick/Frame.h"

namespace zevo {
namespace {

// Opcode, block number and byte count come before a block's data; its checksum after.
constexpr std::size_t kBlockHead = 5;

}  // namespace

std::size_t RequestLength(const Message& sofar) {
  if (sofar.empty()) return FrameReader::kLengthUnknownYet;
  const std::uint8_t base = BaseOpcode(sofar[0]);
  switch (static_cast<MessageCode>(base)) {
    case MessageCode::Alive:
    case MessageCode::Battery:
    case MessageCode::StopAll:
    case MessageCode::DeleteTasks:
    case MessageCode::DeleteSubroutines:
      return 1;
    case MessageCode::SelectProgram:
      return 2;
    case MessageCode::ReadValue:
      return 3;
    case MessageCode::StartTaskDownload:
    case MessageCode::StartSubroutineDownload:
      return 6;
    case MessageCode::DownloadBlock:
      if (sofar.size() < kBlockHead) return FrameReader::kLengthUnknownYet;
      return kBlockHead + static_cast<std::size_t>(sofar[3] | (sofar[4] << 8)) + 1;
    default:
      break;
  }
  if (FindInstruction(base) == nullptr) return FrameReader::kLengthBySum;
  return static_cast<std::size_t>(InstructionSize(static_cast<Opcode>(base)));
}

std::size_t ReplyLength(std::uint8_t requestFirst) {
  switch (static_cast<MessageCode>(BaseOpcode(requestFirst))) {
    case MessageCode::ReadValue:
    case MessageCode::Battery:
      return 3;
    case MessageCode::StartTaskDownload:
    case MessageCode::StartSubroutineDownload:
    case MessageCode::DownloadBlock:
      return 2;
    default:
      return 1;
  }
}

}  // namespace zevo
