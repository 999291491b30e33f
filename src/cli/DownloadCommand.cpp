// SPDX-License-Identifier: GPL-3.0-or-later
// zevoc download FILE [--slot N] [--brick-port P | --no-brick | --port N=DEVICE|virtual]
// [--time-limit S]: the Test run and the download of task 1, every call and event on the control
// and every message box, then the status line.
#include "cli/DownloadCommand.h"

#include <algorithm>
#include <array>
#include <iostream>

#include "cli/BrickWindow.h"
#include "cli/CommandLine.h"
#include "cli/ProgramFile.h"
#include "cli/StatusReport.h"
#include "cli/TimeLimit.h"
#include "language/TextEditor.h"

namespace zevo::cli {
namespace {

// The brick's options and the time limit.
constexpr auto kOptions = [] {
  std::array<OptionSpec, kBrickOptions.size() + 1> options{};
  std::copy(kBrickOptions.begin(), kBrickOptions.end(), options.begin());
  options.back() = kTimeLimitOption;
  return options;
}();

int RunDownload(std::span<const std::string_view> arguments) {
  const CommandLine commandLine(arguments, kOptions, 1);
  const BrickOptions options = ParseBrickOptions(commandLine);
  const std::string_view fileName = commandLine.Positional(0);
  TextEditor editor(ReadProgramFile(fileName));
  BrickWindow window(editor, options, std::cout);
  return RunAndReport(fileName, editor, [&] {
    window.Run([&commandLine](Workbench& workbench) {
      ApplyTimeLimit(commandLine, workbench);
      workbench.Button2Click();
    });
    if (const std::optional<int> code = window.Bench().Front().ReportedCode()) return code;
    window.ThrowOnMessage();
    return std::optional<int>();
  });
}

}  // namespace

Command DownloadCommand() {
  return {"download",
          "FILE [--slot N] [--brick-port P | --no-brick | --port N=DEVICE|virtual] "
          "[--time-limit S]",
          "\"Download\" against a recording control, or through the link of --port: prints "
          "every call, event and message",
          RunDownload};
}

}  // namespace zevo::cli
