// The drawing task begins where the start-up task cleared the counters: the preview's start and
// the travel area are measured from there.
#include "cli/PaperPicture.h"

#include <QImage>
#include <QPainter>

#include "cli/GuiApplication.h"
#include "qtcanvas/PaperPicture.h"
#include "workbench/TravelLimits.h"

namespace zevo::cli {

QImage PaperImage(const SimulatedPaper& paper) {
  const TravelLimits limits = TravelLimits::OfPlotterProgram();
  PaperPicture picture(paper.plotter, limits, paper.gridStep);
  picture.SetCounterZero(paper.drawingStart);
  // The grid label's font needs a GUI application.
  std::optional<QGuiApplication> application;
  StartGuiApplication(application);
  const TracePoint& pen = paper.trace.back();
  QImage image(picture.Size(), QImage::Format_RGB32);
  QPainter painter(&image);
  picture.PaintAll(painter, {&paper.preview,
                             limits.FirstExit(paper.preview),
                             &paper.trace,
                             {pen.eastMm, pen.northMm},
                             pen.penDown});
  painter.end();
  return image;
}

}  // namespace zevo::cli
