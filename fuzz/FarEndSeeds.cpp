// SPDX-License-Identifier: GPL-3.0-or-later
// The seeds of the far-end fuzz target: the messages that "PLO&TTER-program" sends the virtual
// brick, and those of each program's "Download" after it, as records the target reads, its
// downloads as byte code; and, so that the fuzzer starts from every opcode, every message of
// fixed length, and each instruction of the byte code downloaded alone (and sent as a message
// where the brick takes it), their operands 0.
//   zevo_far_end_seeds FOLDER [PROGRAM...]: FOLDER/install, FOLDER/NAME for each PROGRAM,
//   FOLDER/messages and FOLDER/instruction-XX.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "brick/MessageTable.h"
#include "brick/QueueHostLoop.h"
#include "brick/SlotChoice.h"
#include "brick/WireMessage.h"
#include "host/ActionError.h"
#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/TextEditor.h"
#include "preview/NullCanvas.h"
#include "preview/Surface.h"
#include "workbench/BrickStation.h"
#include "workbench/Workbench.h"

namespace zevo {
namespace {

// The far-end target's records of the messages one action sends: each message as its length and
// its bytes, a download as its number (bit 7 for a subroutine) and its byte code.
class SeedRecords {
 public:
  void Take(const Message& request) {
    switch (static_cast<MessageCode>(BaseOpcode(request[0]))) {
      case MessageCode::StartTaskDownload:
      case MessageCode::StartSubroutineDownload:
        subroutine_ = BaseOpcode(request[0]) ==
                      static_cast<std::uint8_t>(MessageCode::StartSubroutineDownload);
        number_ = request[2];
        code_.clear();
        return;
      case MessageCode::DownloadBlock:
        code_.append(request.begin() + kBlockHead, request.end() - 1);
        if (request[1] == 0 && request[2] == 0) Download();
        return;
      default:
        if (request.size() > 255) return;
        records_ += static_cast<char>(request.size());
        records_.append(request.begin(), request.end());
    }
  }
  const std::string& Bytes() const { return records_; }

 private:
  // A block: opcode, 16-bit number, 16-bit count, then the data and its sum.
  static constexpr std::ptrdiff_t kBlockHead = 5;

  void Download() {
    records_ += {'\0', '\1', static_cast<char>(number_ | (subroutine_ ? 0x80 : 0)),
                 static_cast<char>(code_.size() & 0xFF), static_cast<char>(code_.size() >> 8)};
    records_ += code_;
  }

  std::string records_;
  bool subroutine_ = false;
  int number_ = 0;
  std::string code_;
};

// The install, then program's download when it is not empty.
std::string Records(const std::string& program) {
  TextEditor editor(program);
  QueueHostLoop loop;
  BrickStation station(loop);
  SeedRecords records;
  station.Link().SetWatcher(
      [&records](const Message& request, const std::optional<Message>&) { records.Take(request); });
  FixedSlotChoice slot(0);
  RecordingMessageBox messages;
  RecordingLogList log;
  NullCanvas canvas;
  Workbench workbench(editor, messages, log, canvas, {station.Control(), loop, slot});
  workbench.SetUpSurface(Surface::kDesignedArea);
  try {
    workbench.PLOTTERprogram1Click();
    loop.ProcessPendingMessages();
    if (!program.empty()) workbench.Button2Click();
    loop.ProcessPendingMessages();
  } catch (const ActionError& error) {
    std::cerr << error.what() << '\n';
  }
  return records.Bytes();
}

// Every message of fixed length in its first form, the bytes after its opcode 0.
std::string EveryMessage() {
  SeedRecords records;
  for (int first = 0; first < 256; ++first) {
    const MessageInfo* info = FindMessage(static_cast<std::uint8_t>(first));
    if (info == nullptr || info->code != first || info->sizing != RequestSizing::Fixed) continue;
    Message message(info->requestLength, 0);
    message[0] = info->code;
    records.Take(message);
  }
  return records.Bytes();
}

// The instruction alone as task 0, and as a message where the brick takes it so.
std::string OneInstruction(const InstructionInfo& info) {
  ByteCode code(static_cast<std::size_t>(InstructionSize(info.opcode)), 0);
  code[0] = static_cast<std::uint8_t>(info.opcode);
  SeedRecords records;
  records.Take(StartDownloadMessage(DefinitionKind::Task, 0, code.size()));
  for (const Message& block : DownloadBlockMessages(code)) records.Take(block);
  if (IsDirectInstruction(info.opcode)) records.Take(code);
  return records.Bytes();
}

bool Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out);
}

}  // namespace
}  // namespace zevo

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: zevo_far_end_seeds FOLDER [PROGRAM...]\n";
    return 2;
  }
  const std::filesystem::path folder(argv[1]);
  bool written = zevo::Write(folder / "install", zevo::Records({}));
  written = zevo::Write(folder / "messages", zevo::EveryMessage()) && written;
  for (int opcode = 0; opcode < 256; ++opcode) {
    const zevo::InstructionInfo* info = zevo::FindInstruction(static_cast<std::uint8_t>(opcode));
    if (info == nullptr) continue;
    char name[32];
    std::snprintf(name, sizeof name, "instruction-%02x", opcode);
    written = zevo::Write(folder / name, zevo::OneInstruction(*info)) && written;
  }
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    const std::string program(std::istreambuf_iterator<char>(in), {});
    written = zevo::Write(folder / std::filesystem::path(argv[i]).stem(), zevo::Records(program)) &&
              written;
  }
  return written ? 0 : 1;
}
