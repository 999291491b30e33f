// SPDX-License-Identifier: GPL-3.0-or-later
// zevoc check FILE [--size WxH]: one Test run on a text read as Open reads it.
#include "cli/CheckCommand.h"

#include <cstdio>

#include "cli/CommandLine.h"
#include "cli/DrawingSize.h"
#include "cli/PrintingLogList.h"
#include "cli/ProgramFile.h"
#include "cli/StatusReport.h"
#include "cli/TimeLimit.h"
#include "host/RecordingMessageBox.h"
#include "language/TextEditor.h"
#include "preview/NullCanvas.h"
#include "workbench/Workbench.h"

namespace zevo::cli {
namespace {

constexpr OptionSpec kOptions[] = {{"--size", true}, kTimeLimitOption};

int RunCheck(std::span<const std::string_view> arguments) {
  const CommandLine commandLine(arguments, kOptions, 1);
  const DrawingSize size = ParseDrawingSize(commandLine.Value("--size"));
  const std::string_view fileName = commandLine.Positional(0);
  TextEditor editor(ReadProgramFile(fileName));
  RecordingMessageBox messages;
  PrintingLogList log(stdout);
  // The preview at the end of a clean run still interprets the list (it reports negative repeat
  // counts), on a canvas that draws nothing.
  NullCanvas canvas;
  Workbench workbench(editor, messages, log, canvas);
  workbench.KeepReplays(false);
  ApplyTimeLimit(commandLine, workbench);
  workbench.SetUpSurface({size.width, size.height});
  return RunAndReport(fileName, editor, [&] {
    workbench.Button1Click();
    return workbench.Front().ReportedCode();
  });
}

}  // namespace

Command CheckCommand() {
  return {"check", "FILE [--size WxH] [--time-limit S]",
          "\"Test\": prints each log line as it is added, then ok or the error reported", RunCheck};
}

}  // namespace zevo::cli
