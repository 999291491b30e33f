// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout rules, as plain arithmetic on the outer window size.
#include "app/MainWindowLayout.h"

namespace zevo {
namespace {

constexpr int kPanelBevel = 1;
constexpr int kRoomBelowMemo1 = 150;
constexpr int kButtonsBelowMemo1 = 30;

}  // namespace

MainWindowGeometry LayOutMainWindow(QSize outer, const MainWindowGeometry& current,
                                    const DesignScale& scale) {
  const int w = outer.width();
  const int h = outer.height();
  MainWindowGeometry next = current;
  next.memo1.moveLeft(2);
  next.memo1.setWidth(w / 3 - 4);
  next.memo1.setHeight(h - scale.Pixels(kRoomBelowMemo1));
  next.panel1.moveLeft(next.memo1.width() + 4);
  next.panel1.setWidth(2 * next.memo1.width() - 4);
  next.panel1.setHeight((next.panel1.width() * 9) / 10);
  next.image1 = QRect(kPanelBevel, kPanelBevel, next.panel1.width() - 2 * kPanelBevel,
                      next.panel1.height() - 2 * kPanelBevel);
  next.button1.moveLeft(w / 4 - next.button1.width() / 2);
  next.button1.moveTop(next.memo1.height() + scale.Pixels(kButtonsBelowMemo1));
  // Button2 is centred by the width of Button1, not its own.
  next.button2.moveLeft((3 * w) / 4 - next.button1.width() / 2);
  next.button2.moveTop(next.button1.top());
  next.brick1.moveTop(next.button2.top() + 10);
  next.brick1.moveLeft(w / 2 - 18);
  return next;
}

}  // namespace zevo
