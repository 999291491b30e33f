// zevoc render FILE --out PNG [--size WxH]: the visible part of the drawing after one Test run.
#include "cli/RenderCommand.h"

#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <optional>
#include <string>

#include "cli/CommandLine.h"
#include "cli/CommandLineError.h"
#include "cli/DrawingSize.h"
#include "cli/GuiApplication.h"
#include "cli/ProgramFile.h"
#include "cli/StatusReport.h"
#include "host/ActionError.h"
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
  const QString path = QString::fromLocal8Bit(out->data(), static_cast<qsizetype>(out->size()));
  // The picture belongs to the action: a picture that cannot be written is its failure, so the
  // status line never says ok without the file.
  return RunAndReport(fileName, editor, [&] {
    workbench.Button1Click();
    if (!canvas.Visible(image1).save(path, "PNG")) {
      throw ActionError("cannot write '" + std::string(*out) + "'");
    }
    return workbench.Front().ReportedCode();
  });
}

}  // namespace

Command RenderCommand() {
  return {"render", "FILE --out PNG [--size WxH]",
          "\"Test\", then the visible part of the drawing written as PNG; prints the status",
          RunRender};
}

}  // namespace zevo::cli
