// SPDX-License-Identifier: GPL-3.0-or-later
// zevoc trace FILE [--size WxH]: the drawing calls of one Test run, the turtle, the status line.
#include "cli/TraceCommand.h"

#include <cstdio>
#include <iostream>

#include "cli/CommandLine.h"
#include "cli/DrawingSize.h"
#include "cli/ProgramFile.h"
#include "cli/StatusReport.h"
#include "cli/TimeLimit.h"
#include "cli/TurtleLine.h"
#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/TextEditor.h"
#include "preview/RecordingCanvas.h"
#include "workbench/Workbench.h"

namespace zevo::cli {
namespace {

constexpr OptionSpec kOptions[] = {{"--size", true}, kTimeLimitOption};

int RunTrace(std::span<const std::string_view> arguments) {
  const CommandLine commandLine(arguments, kOptions, 1);
  const DrawingSize size = ParseDrawingSize(commandLine.Value("--size"));
  const std::string_view fileName = commandLine.Positional(0);
  TextEditor editor(ReadProgramFile(fileName));
  RecordingMessageBox messages;
  RecordingLogList log;
  // The window's first layout draws before any Test; the trace shows the Test run alone.
  std::ostream trace(nullptr);
  RecordingCanvas canvas(trace);
  Workbench workbench(editor, messages, log, canvas);
  ApplyTimeLimit(commandLine, workbench);
  workbench.SetUpSurface({size.width, size.height});
  trace.rdbuf(std::cout.rdbuf());
  trace.clear();
  return RunAndReport(fileName, editor, [&] {
    RunThenPrintTurtle(workbench, [&] { workbench.Button1Click(); });
    trace.flush();
    return workbench.Front().ReportedCode();
  });
}

}  // namespace

Command TraceCommand() {
  return {"trace", "FILE [--size WxH] [--time-limit S]",
          "\"Test\" on a recording canvas: prints every drawing call, the turtle, then the status",
          RunTrace};
}

}  // namespace zevo::cli
