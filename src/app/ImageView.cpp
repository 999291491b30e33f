// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the visible part of the bitmap at the zoom, and the background beyond its edges.
#include "app/ImageView.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/AccessibleControls.h"
#include "app/FocusOutline.h"

namespace zevo {
namespace {

// A wheel notch turns by 120 eighths of a degree.
constexpr double kNotch = 120.0;
// One notch scrolls by this many screen pixels.
constexpr double kScrollPerNotch = 40.0;
constexpr double kTurtleLength = 14.0;  // screen pixels from nose to tail

}  // namespace

ImageView::ImageView(QWidget* parent)
    : QWidget(parent),
      HorizontalBar(new QScrollBar(Qt::Horizontal, this)),
      VerticalBar(new QScrollBar(Qt::Vertical, this)) {
  InstallAccessibleControls();
  // Qt does not clear the background for this widget, so paintEvent must cover every pixel of the
  // exposed area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  for (QScrollBar* bar : {HorizontalBar, VerticalBar}) {
    bar->hide();
    // Keyboard focus stays with the view, so the arrow keys reach keyPressEvent.
    bar->setFocusPolicy(Qt::NoFocus);
  }
  // A bar counts screen pixels of the zoomed picture and origin_ counts bitmap units: at zoom 2 a
  // value of 80 means origin 40.
  connect(HorizontalBar, &QScrollBar::valueChanged, this, [this](int value) {
    ScrollTo({value / zoom_, origin_.y()});
  });
  connect(VerticalBar, &QScrollBar::valueChanged, this, [this](int value) {
    ScrollTo({origin_.x(), value / zoom_});
  });
}

// Keeps only the pointer, so the image must outlive its use here. The origin is bounded again
// because the new picture may be smaller.
void ImageView::SetImage(const QImage* image) {
  image_ = image;
  origin_ = Bounded(origin_);
  ShowScrollBars();
  update();
}

// Keeps the bitmap point under at in place. From zoom 1 to 2 with origin (0, 0) and at (100, 50),
// the origin becomes (100, 50) - (50, 25) = (50, 25), unless Bounded has to shift it.
void ImageView::SetZoom(double zoom, QPointF at) {
  // Needs the old zoom, so it comes before zoom_ changes; Bounded below needs the new one.
  const QPointF fixed = origin_ + at / zoom_;
  zoom_ = std::clamp(zoom, kSmallestZoom, kLargestZoom);
  origin_ = Bounded(fixed - at / zoom_);
  ShowScrollBars();
  update();
}

QSizeF ImageView::BitmapSize() const {
  return image_ != nullptr ? image_->deviceIndependentSize() : QSizeF();
}

// The part of the bitmap that can be reached: what lies beyond the view's size at zoom 1 is cut
// off, not scrolled to.
QSizeF ImageView::PictureSize() const {
  return BitmapSize().boundedTo(QSizeF(size()));
}

void ImageView::FitZoom() {
  const QSizeF picture = PictureSize();
  // Also covers a missing image, whose size is invalid, and keeps the division below from meeting
  // zero.
  if (picture.isEmpty()) return SetZoom(1.0);
  origin_ = {};
  // The smaller ratio lets both sides fit: a 300 × 100 picture in a 600 × 400 view gives min(2, 4)
  // = 2.
  SetZoom(std::min(width() / picture.width(), height() / picture.height()));
}

void ImageView::ScrollTo(QPointF origin) {
  origin_ = Bounded(origin);
  ShowScrollBars();
  update();
}

QSizeF ImageView::Viewport() const {
  const QSizeF zoomed = PictureSize() * zoom_;
  // The half pixel of tolerance keeps rounding in the zoomed size from calling up a bar.
  const bool across = zoomed.width() > width() + 0.5;
  const bool down = zoomed.height() > height() + 0.5;
  return {width() - (down ? VerticalBar->sizeHint().width() : 0.0),
          height() - (across ? HorizontalBar->sizeHint().height() : 0.0)};
}

QPointF ImageView::Bounded(QPointF origin) const {
  if (image_ == nullptr) return {};
  const QSizeF viewport = Viewport();
  const double maxX = PictureSize().width() - viewport.width() / zoom_;
  const double maxY = PictureSize().height() - viewport.height() / zoom_;
  // A picture narrower or lower than the viewport gives a negative maximum; std::clamp needs an
  // upper bound not below the lower one, so the origin stays at 0.
  return {std::clamp(origin.x(), 0.0, std::max(0.0, maxX)),
          std::clamp(origin.y(), 0.0, std::max(0.0, maxY))};
}

// Each bar in screen pixels of the zoomed picture, the view's part as its page.
void ImageView::ShowScrollBars() {
  const QSizeF zoomed = PictureSize() * zoom_;
  const QSizeF viewport = Viewport();
  const int across = VerticalBar->sizeHint().width();
  const int down = HorizontalBar->sizeHint().height();
  const struct {
    QScrollBar* bar;
    double length;
    double page;
    double at;
  } bars[] = {{HorizontalBar, zoomed.width(), viewport.width(), origin_.x() * zoom_},
              {VerticalBar, zoomed.height(), viewport.height(), origin_.y() * zoom_}};
  for (const auto& [bar, length, page, at] : bars) {
    const bool needed = image_ != nullptr && length > page + 0.5;
    // Without this, setRange and setValue could emit valueChanged and re-enter ScrollTo, which
    // would replace a fractional origin with the bar's whole-pixel value.
    const QSignalBlocker quiet(bar);
    // Rounded up so that the last fraction of a pixel can be reached; Bounded trims the excess.
    // The range comes before setValue, which clamps to it.
    bar->setRange(0, needed ? static_cast<int>(std::ceil(length - page)) : 0);
    bar->setPageStep(static_cast<int>(page));
    bar->setSingleStep(static_cast<int>(kScrollPerNotch));
    bar->setValue(static_cast<int>(std::lround(at)));
    bar->setVisible(needed);
  }
  HorizontalBar->setGeometry(0, height() - down, static_cast<int>(viewport.width()), down);
  VerticalBar->setGeometry(width() - across, 0, across, static_cast<int>(viewport.height()));
}

void ImageView::SetTurtle(std::optional<TurtleMark> turtle) {
  turtle_ = turtle;
  update();
}

// A bitmap of more pixels than the view (its device pixel ratio above 1) is shown pixel for pixel
// on a screen of that ratio.
void ImageView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The whole bitmap in view coordinates: origin (50, 25) at zoom 2 puts its corner at (-100,
  // -50).
  const QRectF bitmap(-origin_ * zoom_, BitmapSize() * zoom_);
  const QRegion beyond = QRegion(event->rect()).subtracted(bitmap.toAlignedRect());
  for (const QRect& part : beyond) painter.fillRect(part, palette().window());
  if (image_ == nullptr) return;
  // At zoom 1 the reachable picture fits the view, so Bounded has brought the origin back to zero.
  if (zoom_ == 1.0 && origin_.isNull()) {
    // As it is: pixel for pixel.
    const QRect shown = event->rect().intersected(bitmap.toAlignedRect());
    const qreal ratio = image_->devicePixelRatio();
    // The source rectangle is in the image's own pixels: at ratio 2, x 10 and width 20 in the view
    // read x 20 and width 40.
    painter.drawImage(QRectF(shown), *image_,
                      QRectF(shown.x() * ratio, shown.y() * ratio, shown.width() * ratio,
                             shown.height() * ratio));
  } else {
    // Whole pixels enlarged, never smoothed, so that the zoomed drawing shows its own pixels.
    painter.save();
    painter.scale(zoom_, zoom_);
    // After the scale, so the origin is subtracted in bitmap units: a point p lands at (p -
    // origin) * zoom.
    painter.translate(-origin_);
    painter.drawImage(QPointF(0, 0), *image_);
    painter.restore();
  }
  if (turtle_) PaintTurtle(painter);
  if (hasFocus()) PaintFocusOutline(painter, *this);
}

// A green arrowhead at the turtle, pointing along its heading.
void ImageView::PaintTurtle(QPainter& painter) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The half unit aims at the middle of the turtle's pixel: (10, 10) at zoom 4 lands on (42, 42).
  // Only the position is zoomed; the arrow keeps its size.
  painter.translate((turtle_->at - origin_ + QPointF(0.5, 0.5)) * zoom_);
  // Clockwise in degrees from straight up, where the arrow's nose points before turning.
  painter.rotate(turtle_->heading);
  QPainterPath arrow;
  arrow.moveTo(0, -kTurtleLength / 2);
  arrow.lineTo(kTurtleLength / 3, kTurtleLength / 2);
  arrow.lineTo(0, kTurtleLength / 4);
  arrow.lineTo(-kTurtleLength / 3, kTurtleLength / 2);
  arrow.closeSubpath();
  painter.setPen(QPen(Qt::darkGreen, 1.5));
  painter.setBrush(QColor(60, 200, 60, 200));
  painter.drawPath(arrow);
  painter.restore();
}

void ImageView::wheelEvent(QWheelEvent* event) {
  const QPoint delta = event->angleDelta();
  if (event->modifiers() & Qt::ControlModifier) {
    // Fractions of a notch zoom in proportion: a delta of 60 multiplies by the square root of
    // kZoomStep.
    SetZoom(zoom_ * std::pow(kZoomStep, delta.y() / kNotch), event->position());
  } else {
    const bool across = (event->modifiers() & Qt::ShiftModifier) || delta.x() != 0;
    // A sideways delta wins over the vertical one; with Shift and no sideways delta, the vertical
    // one scrolls across.
    const double notches = (across && delta.x() != 0 ? delta.x() : delta.y()) / kNotch;
    const double step = notches * kScrollPerNotch;
    ScrollBy(across ? QPointF(-step, 0) : QPointF(0, -step));
  }
  event->accept();
}

void ImageView::ScrollBy(QPointF pixels) {
  // Screen pixels to bitmap units, so a step looks equally long at each zoom: 40 pixels at zoom 2
  // move the origin by 20.
  ScrollTo(origin_ + pixels / zoom_);
}

// With Ctrl, Alt or Meta a key belongs to the window's shortcuts.
void ImageView::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return QWidget::keyPressEvent(event);
  const QPointF centre(width() / 2.0, height() / 2.0);
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      return SetZoom(zoom_ * kZoomStep, centre);
    case Qt::Key_Minus:
      return SetZoom(zoom_ / kZoomStep, centre);
    case Qt::Key_0:
      return SetZoom(1.0);
    case Qt::Key_Left:
      return ScrollBy({-kScrollPerNotch, 0});
    case Qt::Key_Right:
      return ScrollBy({kScrollPerNotch, 0});
    case Qt::Key_Up:
      return ScrollBy({0, -kScrollPerNotch});
    case Qt::Key_Down:
      return ScrollBy({0, kScrollPerNotch});
    case Qt::Key_F10:
      if (!(modifiers & Qt::ShiftModifier)) break;
      [[fallthrough]];
    case Qt::Key_Menu:
      emit customContextMenuRequested(rect().center());
      return;
    default:
      break;
  }
  QWidget::keyPressEvent(event);
}

// Swallows the window system's own context menu event for the keyboard, since keyPressEvent
// already requests the menu for those keys and it could otherwise be requested twice. Mouse
// requests pass through.
bool ImageView::event(QEvent* event) {
  if (event->type() == QEvent::ContextMenu && event->spontaneous() &&
      static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
    event->accept();
    return true;
  }
  return QWidget::event(event);
}

void ImageView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The view's size enters both the reachable picture and the viewport, so the old origin may now
  // be out of range.
  origin_ = Bounded(origin_);
  ShowScrollBars();
}

qreal ScreenPixelRatio() {
  // Without an application object there is no screen to ask, so the ratio is 1.
  return qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
}

}  // namespace zevo
