// Painting the bitmap at (0, 0) and the background beyond its right and bottom edges.
#include "app/ImageView.h"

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

void ImageView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect bitmap = image_ != nullptr ? image_->rect() : QRect();
  const QRegion beyond = QRegion(event->rect()).subtracted(bitmap);
  for (const QRect& part : beyond) painter.fillRect(part, palette().window());
  if (image_ != nullptr) painter.drawImage(event->rect().topLeft(), *image_, event->rect());
}

}  // namespace zevo
