// The command list as task 1: each drawing command a subroutine call with its argument,
// repeats as balanced loops.
#include "brick/DrawingDownload.h"

#include <array>
#include <optional>
#include <string_view>

#include "language/NumberSyntax.h"

namespace zevo {
namespace {

constexpr TBrick::Int16 kDrawingTask = 1;
constexpr TBrick::Int16 kArgumentVariable = 0;
constexpr TBrick::Int16 kHeadingVariable = 1;

struct CommandSubroutine {
  std::string_view code;
  TBrick::Int16 subroutine;
};

// The resident plotter program's subroutine for each drawing command.
constexpr std::array<CommandSubroutine, 5> kCommandSubroutines{{
    {"F", 0},  // FORWARD
    {"L", 1},  // LEFT
    {"R", 2},  // RIGHT
    {"P", 3},  // PEN
    {"K", 4},  // DIRECTION
}};

std::optional<TBrick::Int16> SubroutineOf(std::string_view code) {
  for (const CommandSubroutine& entry : kCommandSubroutines) {
    if (entry.code == code) return entry.subroutine;
  }
  return std::nullopt;
}

// The translator files only 16-bit numbers, but a record keeps the first ten characters of its
// text, and a hexadecimal text cut there can read back as a larger value; that value is sent with
// its low 16 bits, which is what a 16-bit argument takes of it.
TBrick::Int16 ArgumentOf(const CommandRecord& record) {
  return static_cast<TBrick::Int16>(ArgumentValue(record.Argument.View()));
}

// The body of task 1. Its loops always balance, since the brick cannot run a task whose loops do
// not: an end of repeat that closes no open repeat sends nothing, and repeats still open after
// the last record are closed before EndTask.
class DrawingTask {
 public:
  explicit DrawingTask(TBrick& tbrick) : tbrick_(tbrick) {}

  void Send(const CommandRecord& record) {
    const std::string_view code = record.Code.View();
    if (const std::optional<TBrick::Int16> subroutine = SubroutineOf(code)) {
      tbrick_.SetVariable(kArgumentVariable, kSourceConstant, ArgumentOf(record));
      tbrick_.CallSubroutine(*subroutine);
    } else if (code.starts_with('D')) {
      tbrick_.Loop(kSourceConstant, ArgumentOf(record));
      ++openLoops_;
    } else if (code.starts_with(']') && openLoops_ > 0) {
      CloseLoop();
    }
  }

  void CloseOpenLoops() {
    while (openLoops_ > 0) CloseLoop();
  }

 private:
  void CloseLoop() {
    tbrick_.EndLoop();
    --openLoops_;
  }

  TBrick& tbrick_;
  int openLoops_ = 0;
};

}  // namespace

void DownloadDrawing(BrickTransfer& transfer, const CommandList& commands,
                     std::int32_t commandCount) {
  if (!transfer.FindBrickOrReport()) return;
  TBrick& tbrick = transfer.Brick();
  tbrick.SelectProgram(transfer.CurrentSlot());
  tbrick.BeginTask(kDrawingTask);
  tbrick.SetVariable(kHeadingVariable, kSourceConstant, 0);
  DrawingTask task(tbrick);
  for (std::int32_t index = 1; index <= commandCount; ++index) task.Send(commands[index]);
  task.CloseOpenLoops();
  tbrick.EndTask();
}

}  // namespace zevo
