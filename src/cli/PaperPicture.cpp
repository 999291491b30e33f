// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing task begins where the start-up task cleared the counters: the preview's start and
// the travel area are measured from there.
#include "cli/PaperPicture.h"

#include <QString>

#include "cli/GuiApplication.h"
#include "qtcanvas/PaperFile.h"
#include "qtcanvas/PaperPicture.h"
#include "workbench/TravelLimits.h"

namespace zevo::cli {

QByteArray PaperBytes(const SimulatedPaper& paper, PictureFormat format) {
  const TravelLimits limits = TravelLimits::OfPlotterProgram();
  PaperPicture picture(paper.plotter, limits, paper.gridStep);
  picture.SetCounterZero(paper.drawingStart);
  // The grid label's font needs a GUI application.
  std::optional<QGuiApplication> application;
  StartGuiApplication(application);
  const TracePoint& pen = paper.trace.back();
  const PaperContent content{&paper.preview,
                             limits.FirstExit(paper.preview),
                             &paper.trace,
                             {pen.eastMm, pen.northMm},
                             pen.penDown};
  return format == PictureFormat::Png ? PaperPng(picture, content) : PaperSvg(picture, content);
}

}  // namespace zevo::cli
