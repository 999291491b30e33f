// SPDX-License-Identifier: GPL-3.0-or-later
// zevoc render FILE --out PICTURE [--size WxH]: the visible part of the drawing after one Test run
// as PNG, or its path as a plotter-ready SVG.
#include "cli/RenderCommand.h"

#include <QByteArray>
#include <QGuiApplication>
#include <optional>
#include <string>

#include "cli/CommandLine.h"
#include "cli/CommandLineError.h"
#include "cli/DrawingSize.h"
#include "cli/GuiApplication.h"
#include "cli/PictureOutput.h"
#include "cli/ProgramFile.h"
#include "cli/StatusReport.h"
#include "cli/TimeLimit.h"
#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/TextEditor.h"
#include "qtcanvas/PictureScale.h"
#include "qtcanvas/QImageCanvas.h"
#include "workbench/PlotterSvg.h"
#include "workbench/Workbench.h"

namespace zevo::cli {
namespace {

constexpr OptionSpec kOptions[] = {{"--size", true}, kOutOption, kTimeLimitOption};

// The bitmap holds no more than this: a larger drawing area would be cut off without a word.
void RefuseBeyondTheBitmap(DrawingSize size) {
  const ImageSize bitmap = Surface::kBitmapSize;
  if (size.width <= bitmap.width && size.height <= bitmap.height) return;
  throw CommandLineError("--size of render goes up to " + std::to_string(bitmap.width) + "x" +
                         std::to_string(bitmap.height) + ", the drawing bitmap, not " +
                         std::to_string(size.width) + "x" + std::to_string(size.height));
}

int RunRender(std::span<const std::string_view> arguments) {
  const CommandLine commandLine(arguments, kOptions, 1);
  const DrawingSize size = ParseDrawingSize(commandLine.Value("--size"));
  RefuseBeyondTheBitmap(size);
  const std::optional<std::string_view> out = commandLine.Value("--out");
  if (!out) throw CommandLineError("missing --out PICTURE");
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
  workbench.KeepReplays(false);
  const ImageSize image1{size.width, size.height};
  ApplyTimeLimit(commandLine, workbench);
  workbench.SetUpSurface(image1);
  // The picture belongs to the action: the status line says ok only with the file written, and a
  // Test that reports an error writes none, so that an existing picture stays as it was.
  return RunAndReport(fileName, editor, [&]() -> std::optional<int> {
    workbench.Button1Click();
    if (const std::optional<int> code = workbench.Front().ReportedCode()) return code;
    const TurtleState& turtle = workbench.Turtle();
    picture.Write(picture.Format() == PictureFormat::Png
                      ? PngAtScale(canvas.Visible(image1), turtle.GridStep)
                      : QByteArray::fromStdString(PlotterSvgOf(workbench.LastPreviewPath(),
                                                               PageOfDrawingArea(turtle, image1))));
    return std::nullopt;
  });
}

}  // namespace

Command RenderCommand() {
  return {"render", "FILE --out PICTURE [--size WxH] [--time-limit S]",
          "\"Test\", then the visible part of the drawing written as PNG (PICTURE.png, or - for "
          "standard output) or its path as a plotter-ready SVG in millimetres (PICTURE.svg); "
          "prints the status",
          RunRender};
}

}  // namespace zevo::cli
