// zevoc render FILE --out PNG [--size WxH]: the visible part of the drawing after one Test run.
#include "cli/RenderCommand.h"

#include <QGuiApplication>
#include <QImage>
#include <optional>

#include "cli/CommandLine.h"
#include "cli/CommandLineError.h"
#include "cli/DrawingSize.h"
#include "cli/GuiApplication.h"
#include "cli/PictureOutput.h"
#include "cli/ProgramFile.h"
#include "cli/StatusReport.h"
#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/TextEditor.h"
#include "qtcanvas/QImageCanvas.h"
#include "workbench/Workbench.h"

namespace zevo::cli {
namespace {

constexpr OptionSpec kOptions[] = {{"--size", true}, {"--out", true}};

int RunRender(std::span<const std::string_view> arguments) {
  const CommandLine commandLine(arguments, kOptions, 1);
  const DrawingSize size = ParseDrawingSize(commandLine.Value("--size"));
  const std::optional<std::string_view> out = commandLine.Value("--out");
  if (!out) throw CommandLineError("missing --out PNG");
  const std::string_view fileName = commandLine.Positional(0);
  const PictureOutput picture(*out, fileName);
  TextEditor editor(ReadProgramFile(fileName));
  // The canvas's font needs a GUI application.
  std::optional<QGuiApplication> application;
  StartGuiApplication(application);
  RecordingMessageBox messages;
  RecordingLogList log;
  QImageCanvas canvas;
  Workbench workbench(editor, messages, log, canvas);
  const ImageSize image1{size.width, size.height};
  workbench.SetUpSurface(image1);
  // The picture belongs to the action: the status line says ok only with the file written, and a
  // Test that reports an error writes none, so that an existing picture stays as it was.
  return RunAndReport(fileName, editor, [&]() -> std::optional<int> {
    workbench.Button1Click();
    if (const std::optional<int> code = workbench.Front().ReportedCode()) return code;
    picture.Write(canvas.Visible(image1));
    return std::nullopt;
  });
}

}  // namespace

Command RenderCommand() {
  return {"render", "FILE --out PNG [--size WxH]",
          "\"Test\", then the visible part of the drawing written as PNG; prints the status",
          RunRender};
}

}  // namespace zevo::cli
