// Image1: shows the drawing bitmap unscaled from its top-left corner, clipped to its own size; a
// bitmap made for a high-resolution screen (its device pixel ratio above 1) at that resolution.
#pragma once

#include <QImage>
#include <QWidget>

namespace zevo {

// Paints its whole area itself, so that repainting it never repaints the window beneath (which
// would lay out the window again and wipe the drawing).
class ImageView : public QWidget {
 public:
  explicit ImageView(QWidget* parent = nullptr);
  // The bitmap to show; it outlives the view. nullptr shows the background only.
  void SetImage(const QImage* image);
  const QImage* Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage* image_ = nullptr;
};

// The device pixel ratio of the sharpest screen, which the drawing bitmap takes: a window moved
// between screens stays sharp on each.
qreal ScreenPixelRatio();

}  // namespace zevo
