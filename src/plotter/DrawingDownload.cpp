// SPDX-License-Identifier: GPL-3.0-or-later
// The command list as task 1, sent as a transfer of one part: each drawing command a subroutine
// call with its argument, repeats as balanced loops.
#include "plotter/DrawingDownload.h"

#include <optional>
#include <string_view>

#include "brick/OperationBuilders.h"
#include "language/NumberSyntax.h"
#include "language/RecordCodes.h"
#include "plotter/ResidentLayout.h"
#include "plotter/ResidentParts.h"

namespace zevo {
namespace {

std::optional<TBrick::Int16> SubroutineOf(std::string_view code) {
  for (const resident::RecordCall& call : resident::kRecordCalls) {
    if (code == call.code) return call.subroutine;
  }
  return std::nullopt;
}

// The body of task 1. Its loops always balance, since the brick cannot run a task whose loops do
// not: an end of repeat that closes no open repeat sends nothing, and repeats still open after
// the last record are closed before EndTask.
class DrawingTask {
 public:
  explicit DrawingTask(std::vector<BrickOperation>& operations) : operations_(operations) {}

  void Add(const CommandRecord& record) {
    const std::string_view code = record.Code.View();
    if (const std::optional<TBrick::Int16> subroutine = SubroutineOf(code)) {
      operations_.push_back(
          op::SetVariable(resident::kArgument, {kSourceConstant, DownloadedArgument(record)}));
      operations_.push_back(op::CallSubroutine(*subroutine));
    } else if (code.starts_with(record_code::kRepeat)) {
      operations_.push_back(op::Loop({kSourceConstant, DownloadedArgument(record)}));
      ++openLoops_;
    } else if (code.starts_with(record_code::kRepeatEnd) && openLoops_ > 0) {
      CloseLoop();
    }
  }

  void CloseOpenLoops() {
    while (openLoops_ > 0) CloseLoop();
  }

 private:
  void CloseLoop() {
    operations_.push_back(op::EndLoop());
    --openLoops_;
  }

  std::vector<BrickOperation>& operations_;
  int openLoops_ = 0;
};

}  // namespace

// The translator files only 16-bit numbers, but a record keeps the first ten characters of its
// text, and a hexadecimal text cut there can read back as a larger value; that value is sent with
// its low 16 bits, which is what a 16-bit argument takes of it.
std::int16_t DownloadedArgument(const CommandRecord& record) {
  return static_cast<TBrick::Int16>(ArgumentValue(record.Argument.View()));
}

void DownloadDrawing(BrickTransfer& transfer, const CommandList& commands,
                     std::int32_t commandCount) {
  // The task is made before the brick is looked for: the host handles its events during the
  // search, and a Test run meanwhile files a new command list.
  TransferPart part{DefinitionKind::Task, resident::kDrawingTask, {}};
  part.operations = {op::BeginTask(resident::kDrawingTask),
                     op::SetVariable(resident::kHeading, {kSourceConstant, 0})};
  DrawingTask task(part.operations);
  for (std::int32_t index = 1; index <= commandCount; ++index) task.Add(commands[index]);
  task.CloseOpenLoops();
  part.operations.push_back(op::EndTask());
  if (!transfer.FindBrickOrReport()) return;
  // A drawing whose subroutines the slot does not hold would be taken and then draw nothing.
  const std::optional<MemoryMap> map = transfer.Brick().ReadMemoryMap();
  if (transfer.SearchCalledOff()) return;
  if (map) {
    if (const std::optional<Phrase> refusal = DownloadRefusal(*map, transfer.CurrentSlot())) {
      transfer.Refuse(*refusal);
      return;
    }
  }
  transfer.Brick().SelectProgram(transfer.CurrentSlot());
  transfer.SendParts({std::move(part)});
}

}  // namespace zevo
