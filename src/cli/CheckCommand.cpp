// zevoc check FILE [--size WxH]: one Test run on a text read as Open reads it.
#include "cli/CheckCommand.h"

#include <cstdio>

#include "cli/CommandLine.h"
#include "cli/DrawingSize.h"
#include "cli/PrintingLogList.h"
#include "cli/ProgramFile.h"
#include "cli/StatusReport.h"
#include "language/FrontEnd.h"
#include "language/RecordingMessageBox.h"
#include "language/TextEditor.h"

namespace zevo::cli {
namespace {

constexpr OptionSpec kOptions[] = {{"--size", true}};

int RunCheck(std::span<const std::string_view> arguments) {
  const CommandLine commandLine(arguments, kOptions, 1);
  // The drawing area belongs to the preview that ends a run without error; without a preview
  // attached, such a run ends after the front end's checks.
  [[maybe_unused]] const DrawingSize size = ParseDrawingSize(commandLine.Value("--size"));
  const std::string_view fileName = commandLine.Positional(0);
  TextEditor editor(ReadProgramFile(fileName));
  RecordingMessageBox messages;
  PrintingLogList log(stdout);
  FrontEnd frontEnd(editor, messages, log);
  return RunAndReport(fileName, editor, [&] {
    frontEnd.Button1Click();
    return frontEnd.ReportedCode();
  });
}

}  // namespace

Command CheckCommand() {
  return {"check", "FILE [--size WxH]",
          "\"Test\": prints each log line as it is added, then ok or the error reported", RunCheck};
}

}  // namespace zevo::cli
