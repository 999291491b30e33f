// zevoc install [--slot N] [--brick-port P | --no-brick]: the install sequence of the resident
// plotter program, every call and event on the control, then the status line.
#include "cli/InstallCommand.h"

#include <iostream>

#include "brick/BrickTransfer.h"
#include "brick/TSpirit.h"
#include "cli/CommandLine.h"
#include "cli/RecordedBrick.h"
#include "cli/StatusReport.h"
#include "language/TextEditor.h"
#include "plotter/PlotterInstall.h"

namespace zevo::cli {
namespace {

// A failure is reported against the command's name, as there is no FILE.
constexpr std::string_view kReportName = "install";

int RunInstall(std::span<const std::string_view> arguments) {
  const CommandLine commandLine(arguments, kBrickOptions, 0);
  RecordedBrick brick(ParseBrickOptions(commandLine), std::cout);
  TSpirit spirit(brick.listing);
  BrickTransfer transfer(spirit, brick.loop, brick.slot, brick.messages);
  spirit.OnDownloadDone = [&transfer](TSpirit&, std::int16_t errorCode, std::int16_t downloadNo) {
    transfer.DownloadDone(errorCode, downloadNo);
  };
  const TextEditor noText("");
  return RunAndReport(kReportName, noText, [&]() -> std::optional<int> {
    InstallPlotterProgram(transfer);
    brick.loop.ProcessPendingMessages();
    return std::nullopt;
  });
}

}  // namespace

Command InstallCommand() {
  return {"install", "[--slot N] [--brick-port P | --no-brick]",
          "\"PLO&TTER-program\" against a recording control: prints every call, event and message",
          RunInstall};
}

}  // namespace zevo::cli
