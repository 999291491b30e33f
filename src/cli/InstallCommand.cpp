// SPDX-License-Identifier: GPL-3.0-or-later
// zevoc install [--slot N] [--brick-port P | --no-brick | --port N=DEVICE|virtual]: the install
// sequence of the resident plotter program, every call and event on the control, then the status
// line.
#include "cli/InstallCommand.h"

#include <iostream>

#include "cli/BrickWindow.h"
#include "cli/CommandLine.h"
#include "cli/StatusReport.h"
#include "language/TextEditor.h"

namespace zevo::cli {
namespace {

// A failure is reported against the command's name, as there is no FILE.
constexpr std::string_view kReportName = "install";

int RunInstall(std::span<const std::string_view> arguments) {
  const CommandLine commandLine(arguments, kBrickOptions, 0);
  const BrickOptions options = ParseBrickOptions(commandLine);
  // The command does not look at the editor's text.
  TextEditor editor("");
  BrickWindow window(editor, options, std::cout);
  return RunAndReport(kReportName, editor, [&]() -> std::optional<int> {
    window.Run([](Workbench& workbench) { workbench.PLOTTERprogram1Click(); });
    window.ThrowOnMessage();
    return std::nullopt;
  });
}

}  // namespace

Command InstallCommand() {
  return {"install", "[--slot N] [--brick-port P | --no-brick | --port N=DEVICE|virtual]",
          "\"PLO&TTER-program\" against a recording control, or through the link of --port: "
          "prints every call, event and message",
          RunInstall};
}

}  // namespace zevo::cli
