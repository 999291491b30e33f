// Millimetres east and north of home become pixels right and up from the picture's home corner.
#include "cli/PaperPicture.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QString>
#include <cmath>

namespace zevo::cli {
namespace {

const QColor kPaper(255, 255, 255);
const QColor kGrid(192, 192, 192);
const QColor kArea(0, 0, 0);
const QColor kPreview(190, 205, 255);
const QColor kPenDown(0, 0, 128);
const QColor kPenUp(211, 211, 211);

class PaperScale {
 public:
  PaperScale(const PaperContent& content)
      : pixelsPerMm_(content.gridStep / 10.0),
        marginMm_(content.plotter.stopMarginMm + 2.0),
        heightMm_(content.plotter.northTravelMm + 2 * marginMm_) {}

  QPointF Point(double eastMm, double northMm) const {
    return {(eastMm + marginMm_) * pixelsPerMm_, (heightMm_ - northMm - marginMm_) * pixelsPerMm_};
  }
  QSize Size(const PlotterDescription& plotter) const {
    return {static_cast<int>(std::ceil((plotter.eastTravelMm + 2 * marginMm_) * pixelsPerMm_)),
            static_cast<int>(std::ceil(heightMm_ * pixelsPerMm_))};
  }
  double PixelsPerMm() const { return pixelsPerMm_; }

 private:
  double pixelsPerMm_;
  double marginMm_;
  double heightMm_;
};

void DrawArea(QPainter& painter, const PaperScale& scale, const PlotterDescription& plotter) {
  painter.setPen(QPen(kGrid, 1));
  for (double east = 0; east <= plotter.eastTravelMm; east += 10) {
    painter.drawLine(scale.Point(east, 0), scale.Point(east, plotter.northTravelMm));
  }
  for (double north = 0; north <= plotter.northTravelMm; north += 10) {
    painter.drawLine(scale.Point(0, north), scale.Point(plotter.eastTravelMm, north));
  }
  painter.setPen(QPen(kArea, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(
      QRectF(scale.Point(0, plotter.northTravelMm), scale.Point(plotter.eastTravelMm, 0)));
}

void DrawPreview(QPainter& painter, const PaperScale& scale, const PaperContent& content) {
  painter.setPen(QPen(kPreview, 4, Qt::SolidLine, Qt::RoundCap));
  const auto mm = [&](int x, int y) {
    return scale.Point(
        content.drawingStartEastMm + (x - content.previewStartX) / scale.PixelsPerMm(),
        content.drawingStartNorthMm + (content.previewStartY - y) / scale.PixelsPerMm());
  };
  for (const PathSegment& segment : content.preview) {
    if (segment.penDown) painter.drawLine(mm(segment.x1, segment.y1), mm(segment.x2, segment.y2));
  }
}

void DrawTrace(QPainter& painter, const PaperScale& scale, const std::vector<TracePoint>& trace,
               bool penDown) {
  painter.setPen(penDown ? QPen(kPenDown, 2, Qt::SolidLine, Qt::RoundCap) : QPen(kPenUp, 1));
  for (std::size_t i = 1; i < trace.size(); ++i) {
    if (trace[i - 1].penDown != penDown) continue;
    painter.drawLine(scale.Point(trace[i - 1].eastMm, trace[i - 1].northMm),
                     scale.Point(trace[i].eastMm, trace[i].northMm));
  }
}

}  // namespace

bool WritePaperPicture(const std::string& path, const PaperContent& content) {
  const PaperScale scale(content);
  QImage image(scale.Size(content.plotter), QImage::Format_RGB32);
  image.fill(kPaper);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawArea(painter, scale, content.plotter);
  DrawPreview(painter, scale, content);
  DrawTrace(painter, scale, content.trace, false);
  DrawTrace(painter, scale, content.trace, true);
  painter.end();
  return image.save(QString::fromStdString(path), "PNG");
}

}  // namespace zevo::cli
