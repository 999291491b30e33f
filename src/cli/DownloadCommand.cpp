// zevoc download FILE [--slot N] [--brick-port P | --no-brick | --port N=DEVICE|virtual]: the Test
// run and the download of task 1, every call and event on the control and every message box, then
// the status line.
#include "cli/DownloadCommand.h"

#include <iostream>

#include "cli/BrickWindow.h"
#include "cli/CommandLine.h"
#include "cli/ProgramFile.h"
#include "cli/StatusReport.h"
#include "language/TextEditor.h"

namespace zevo::cli {
namespace {

int RunDownload(std::span<const std::string_view> arguments) {
  const CommandLine commandLine(arguments, kBrickOptions, 1);
  const BrickOptions options = ParseBrickOptions(commandLine);
  const std::string_view fileName = commandLine.Positional(0);
  TextEditor editor(ReadProgramFile(fileName));
  BrickWindow window(editor, options, std::cout);
  return RunAndReport(fileName, editor, [&] {
    window.Run([](Workbench& workbench) { workbench.Button2Click(); });
    if (const std::optional<int> code = window.Bench().Front().ReportedCode()) return code;
    window.ThrowOnMessage();
    return std::optional<int>();
  });
}

}  // namespace

Command DownloadCommand() {
  return {"download", "FILE [--slot N] [--brick-port P | --no-brick | --port N=DEVICE|virtual]",
          "\"Download\" against a recording control, or through the link of --port: prints "
          "every call, event and message",
          RunDownload};
}

}  // namespace zevo::cli
