// SPDX-License-Identifier: GPL-3.0-or-later
// Image1: shows the drawing bitmap from its top-left corner, clipped to its own size; a bitmap
// made for a high-resolution screen (its device pixel ratio above 1) at that resolution. Zoomed and
// scrolled on request or by keys, with the turtle of a slow replay on top; the bitmap itself never
// changes for it.
#pragma once

#include <QImage>
#include <QPointF>
#include <QScrollBar>
#include <QWidget>
#include <optional>

namespace zevo {

// The turtle as a replay shows it: where it stands on the bitmap and its heading in degrees
// clockwise from north.
struct TurtleMark {
  QPointF at;
  double heading = 0;
};

// Paints its whole area itself, so that repainting it never repaints the window beneath (which
// would lay out the window again and wipe the drawing). Tab gives it the focus: + and - zoom around
// its centre, 0 shows the bitmap at 100 %, the arrows scroll, and the menu key or Shift+F10 asks
// for its context menu at its centre (customContextMenuRequested).
class ImageView : public QWidget {
 public:
  static constexpr double kSmallestZoom = 0.25;
  static constexpr double kLargestZoom = 8.0;
  // One notch of the wheel with Ctrl zooms by this factor.
  static constexpr double kZoomStep = 1.25;

  explicit ImageView(QWidget* parent = nullptr);
  // The bitmap to show; it outlives the view. nullptr shows the background only.
  void SetImage(const QImage* image);
  const QImage* Image() const { return image_; }

  // Screen pixels a drawing pixel is wide (1 shows the bitmap as it is), kept within the smallest
  // and largest zoom; the bitmap point at the view's point stays where it is.
  void SetZoom(double zoom, QPointF at = {});
  // The zoom that shows the whole picture, as large as the view takes it.
  void FitZoom();
  // The picture: the part of the bitmap from its top-left corner that the view shows whole at 100 %
  // (no larger than the bitmap nor the view). Zoom and scroll stay within it, and the scroll bars
  // show where the view is when the zoomed picture is larger than the view.
  QSizeF PictureSize() const;
  QScrollBar* HorizontalBar;
  QScrollBar* VerticalBar;
  double Zoom() const { return zoom_; }
  // The picture's point at the view's top-left corner; kept such that the picture fills the view
  // where it is large enough.
  void ScrollTo(QPointF origin);
  QPointF Origin() const { return origin_; }

  void SetTurtle(std::optional<TurtleMark> turtle);
  const std::optional<TurtleMark>& Turtle() const { return turtle_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Ctrl with the wheel zooms around the cursor; the wheel alone scrolls (Shift: across).
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The window system's own context-menu event for the menu key is left to the key press that
  // follows it, which opens the menu where the keyboard user looks: at the view, not the mouse.
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QPointF Bounded(QPointF origin) const;
  // The bitmap's size in drawing pixels, whatever its device pixel ratio.
  QSizeF BitmapSize() const;
  void PaintTurtle(QPainter& painter) const;
  // Scrolls by this many screen pixels.
  void ScrollBy(QPointF pixels);
  // The view's part that shows the picture: less the scroll bars that the zoom needs.
  QSizeF Viewport() const;
  void ShowScrollBars();

  const QImage* image_ = nullptr;
  double zoom_ = 1.0;
  QPointF origin_;
  std::optional<TurtleMark> turtle_;
};

// The device pixel ratio of the sharpest screen, which the drawing bitmap takes: a window moved
// between screens stays sharp on each.
qreal ScreenPixelRatio();

}  // namespace zevo
