// SPDX-License-Identifier: GPL-3.0-or-later
// Brick1, the brick's picture between the buttons: pressed by a click, or by Space or Enter once
// Tab has given it the focus; screen readers find it as a button.
#pragma once

#include <QLabel>
#include <functional>

namespace zevo {

class BrickButton : public QLabel {
 public:
  explicit BrickButton(QWidget* parent = nullptr);

  // What a press does (the brick window opens); nothing until it is set.
  void SetPressHandler(std::function<void()> handler);
  void Press();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The picture, with the focus outline while it has the focus.
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<void()> pressed_;
};

}  // namespace zevo
