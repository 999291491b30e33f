// SPDX-License-Identifier: GPL-3.0-or-later
// A label keeps Brick1's look; the focus and the keys make it a button for the keyboard.
#include "app/BrickButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "app/AccessibleControls.h"
#include "app/FocusOutline.h"

namespace zevo {

// Turns a label into a control that a left-button release or an unmodified Space, Return or Enter
// activates. Both input handlers end in Press, which runs the stored handler if one is set; other
// buttons and keys go on to QLabel.
BrickButton::BrickButton(QWidget* parent) : QLabel(parent) {
  InstallAccessibleControls();
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
}

void BrickButton::SetPressHandler(std::function<void()> handler) {
  pressed_ = std::move(handler);
}

void BrickButton::Press() {
  if (pressed_) pressed_();
}

void BrickButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QLabel::mouseReleaseEvent(event);
  Press();
}

void BrickButton::keyPressEvent(QKeyEvent* event) {
  // The keypad's Enter arrives with KeypadModifier set, so that bit is masked out first;
  // Ctrl+Enter keeps its Ctrl bit and goes on to QLabel.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (plain) return Press();
      break;
    default:
      break;
  }
  QLabel::keyPressEvent(event);
}

void BrickButton::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  PaintFocusOutline(painter, *this);
}

}  // namespace zevo
