// SPDX-License-Identifier: GPL-3.0-or-later
// zevoc listing [FILE] [--slot N] [--time-limit S]: "PLO&TTER-program" and (with FILE) "Download"
// through the compiling control into the virtual brick; each block's byte code as the control
// sent it, one instruction a line, the install's blocks in install order and then FILE's task 1;
// then the status line. The Download's preview draws on the canvas that draws nothing, and
// --time-limit ends it as for every command that previews.
#include "cli/ListingCommand.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "brick/Disassembler.h"
#include "cli/CommandLine.h"
#include "cli/HeadlessWindow.h"
#include "cli/ProgramFile.h"
#include "cli/StatusReport.h"
#include "cli/TimeLimit.h"
#include "language/TextEditor.h"
#include "plotter/PlotterProgram.h"
#include "plotter/ResidentLayout.h"
#include "workbench/Workbench.h"

namespace zevo::cli {
namespace {

constexpr OptionSpec kOptions[] = {{"--slot", true}, kTimeLimitOption};
constexpr std::string_view kReportName = "listing";
// The longest block name is "subroutine N"; the widest instruction takes eight bytes, each
// written as two digits and a space.
constexpr int kBlockColumn = 12;
constexpr int kBytesColumn = 8 * 3 - 1;

// "1 task 0       000c  13 05 02 07  ...  power "02" const 7": the slot as the user sees it, the
// block, address and bytes in hex, then the instruction with its jump target resolved to an
// address.
void PrintBlock(HeadlessWindow& window, std::int16_t slotIndex, DefinitionKind kind, int number) {
  const ByteCode* code = window.Station().Control().SentCode(slotIndex, kind, number);
  if (code == nullptr) return;
  const std::string block =
      std::string(kind == DefinitionKind::Task ? "task " : "subroutine ") + std::to_string(number);
  for (const DisassembledLine& line : Disassemble(*code)) {
    std::string bytes;
    for (std::uint8_t byte : line.bytes) {
      char digits[4];
      std::snprintf(digits, sizeof digits, "%02x", byte);
      if (!bytes.empty()) bytes += ' ';
      bytes += digits;
    }
    char prefix[64];
    std::snprintf(prefix, sizeof prefix, "%d %-*s %04zx  %-*s  ", slotIndex + 1, kBlockColumn,
                  block.c_str(), line.address, kBytesColumn, bytes.c_str());
    std::cout << prefix << line.text << '\n';
  }
}

int RunListing(std::span<const std::string_view> arguments) {
  const CommandLine commandLine(arguments, kOptions, 0, 1);
  const auto slotIndex = static_cast<std::int16_t>(commandLine.Number("--slot", 1, 5, 1) - 1);
  const bool withFile = commandLine.PositionalCount() == 1;
  const std::string_view fileName = withFile ? commandLine.Positional(0) : kReportName;
  TextEditor editor(withFile ? ReadProgramFile(fileName) : "");
  HeadlessWindow window(editor, slotIndex);
  ApplyTimeLimit(commandLine, window.Bench());
  return RunAndReport(fileName, editor, [&]() -> std::optional<int> {
    window.Run(&Workbench::PLOTTERprogram1Click);
    for (const ProgramBlock& block : PlotterProgram()) {
      PrintBlock(window, slotIndex, block.kind, block.number);
    }
    if (!withFile) return std::nullopt;
    window.Run(&Workbench::Button2Click);
    if (const std::optional<int> code = window.Bench().Front().ReportedCode()) return code;
    PrintBlock(window, slotIndex, DefinitionKind::Task, resident::kDrawingTask);
    return std::nullopt;
  });
}

}  // namespace

Command ListingCommand() {
  return {"listing", "[FILE] [--slot N] [--time-limit S]",
          "the byte code of \"PLO&TTER-program\" and of FILE's task 1, one instruction a line: "
          "slot, block, address, bytes, instruction, jump target",
          RunListing};
}

}  // namespace zevo::cli
