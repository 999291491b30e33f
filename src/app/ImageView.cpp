// Painting the bitmap at (0, 0) and the background beyond its right and bottom edges.
#include "app/ImageView.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>

namespace zevo {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageView::SetImage(const QImage* image) {
  image_ = image;
  update();
}

// A bitmap of more pixels than the view (its device pixel ratio above 1) is shown pixel for pixel
// on a screen of that ratio.
void ImageView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect bitmap =
      image_ != nullptr ? QRect(QPoint(0, 0), image_->deviceIndependentSize().toSize()) : QRect();
  const QRegion beyond = QRegion(event->rect()).subtracted(bitmap);
  for (const QRect& part : beyond) painter.fillRect(part, palette().window());
  if (image_ == nullptr) return;
  const QRect shown = event->rect().intersected(bitmap);
  const qreal ratio = image_->devicePixelRatio();
  painter.drawImage(
      QRectF(shown), *image_,
      QRectF(shown.x() * ratio, shown.y() * ratio, shown.width() * ratio, shown.height() * ratio));
}

qreal ScreenPixelRatio() {
  return qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
}

}  // namespace zevo
