// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the mouse does, by keys: Tab through each window in the order of its layout, the
// access letters of the buttons and labels, Brick1's keys, the drawing's keys and menu, the menus
// by Alt and the arrows, and F1.
#include <QApplication>
#include <QCheckBox>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <map>
#include <vector>

#include "ProgramWindowsFixture.h"

namespace zevo {
namespace {

QWidget* Focused() {
  return QApplication::focusWidget();
}

// The widgets that Tab reaches from first on, first included, until it comes back to first.
std::vector<QWidget*> TabWalk(QWidget* first) {
  first->setFocus(Qt::TabFocusReason);
  std::vector<QWidget*> reached{Focused()};
  for (int step = 0; step < 30; ++step) {
    QTest::keyClick(Focused(), Qt::Key_Tab);
    if (Focused() == reached.front()) break;
    reached.push_back(Focused());
  }
  return reached;
}

// The window itself active: a dialog counts as active already while its parent is.
bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
}

QTabBar* PageTabs(TFormBrick& brick) {
  return brick.Pages->findChild<QTabBar*>();
}

// A fixture whose main window is shown and active, with the focus in the program.
struct ShownWindows : ProgramWindowsFixture {
  ShownWindows() { shown = ShowActive(form); }
  // The drawing at 200 %, scrolled into the bitmap, with the focus.
  ImageView& FocusedZoomedDrawing() {
    ImageView& view = *form.Image1;
    view.SetZoom(2.0);
    view.ScrollTo({100, 80});
    view.setFocus(Qt::TabFocusReason);
    return view;
  }
  bool shown = false;
};

// The controls that the key tables name, by the names used there.
QWidget* Named(ShownWindows& f, const QString& name) {
  const std::map<QString, std::function<QWidget*()>> controls{
      {"Test", [&] { return f.form.Button1; }},
      {"Download", [&] { return f.form.Button2; }},
      {"Run", [&] { return f.brick.RunButton; }},
      {"Stop", [&] { return f.brick.StopButton; }},
      {"Reset", [&] { return f.brick.ResetButton; }},
      {"Export", [&] { return f.brick.ExportButton; }},
      {"Speed", [&] { return f.brick.SpeedBox; }},
      {"preview's path", [&] { return f.brick.PreviewBox; }},
      {"Port 1", [&] { return f.brick.Link->PortBoxes[0]; }},
      {"Port 4", [&] { return f.brick.Link->PortBoxes[3]; }},
      {"Look again", [&] { return f.brick.Link->LookAgainButton; }},
      {"Save log", [&] { return f.brick.Link->SaveLogButton; }},
  };
  return controls.at(name)();
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void TabFollowsTheLayoutOfEveryWindow();
  void AccessLettersReachTheirControls_data();
  void AccessLettersReachTheirControls();
  void Brick1IsReachedByTabAndOpensTheBrickWindow_data();
  void Brick1IsReachedByTabAndOpensTheBrickWindow();
  void ZoomKeysKeepTheDrawingsCentre_data();
  void ZoomKeysKeepTheDrawingsCentre();
  void ArrowsScrollTheDrawing_data();
  void ArrowsScrollTheDrawing();
  void MenuKeyAndShiftF10OpenTheDrawingsMenu_data();
  void MenuKeyAndShiftF10OpenTheDrawingsMenu();
  void MenusAreReachedByAltAndTheArrows();
  void F1OpensTheHelpWindow();
  void TheArrowsChooseTheSlotAndReturnIsOK();
};

void KeyboardTest::TabFollowsTheLayoutOfEveryWindow() {
  ShownWindows f;
  QVERIFY(f.shown);
  TFormZevo& form = f.form;
  QCOMPARE(TabWalk(form.Memo1), (std::vector<QWidget*>{form.Memo1, form.Button1, form.Brick1,
                                                       form.Button2, form.Image1}));
  // The brick window: the buttons' row, the paper and its check box, then the page shown.
  TFormBrick& brick = f.brick;
  QVERIFY(ShowActive(brick));
  const std::vector<QWidget*> top{brick.RunButton,  brick.StopButton,   brick.ResetButton,
                                  brick.SpeedBox,   brick.ExportButton, brick.PaperScroll,
                                  brick.PreviewBox, PageTabs(brick)};
  std::vector<QWidget*> brickPage = top;
  brickPage.push_back(brick.StateTree);
  QCOMPARE(TabWalk(brick.RunButton), brickPage);
  brick.Pages->setCurrentIndex(1);
  const LinkPanel& link = *brick.Link;
  std::vector<QWidget*> linkPage = top;
  // "Cancel transfer" is disabled while no transfer runs.
  for (QWidget* control :
       {static_cast<QWidget*>(link.PortBoxes[0]), static_cast<QWidget*>(link.PortBoxes[1]),
        static_cast<QWidget*>(link.PortBoxes[2]), static_cast<QWidget*>(link.PortBoxes[3]),
        static_cast<QWidget*>(link.LookAgainButton), static_cast<QWidget*>(link.LogView),
        static_cast<QWidget*>(link.SaveLogButton)})
    linkPage.push_back(control);
  QCOMPARE(TabWalk(brick.RunButton), linkPage);
  // The slot dialog: the chosen slot, "OK", "Cancel".
  TFormSlot& slot = f.slot;
  slot.SetItemIndex(2);
  QVERIFY(ShowActive(slot));
  QWidget* chosen = slot.RadioGroup1->findChildren<QRadioButton*>().at(2);
  QCOMPARE(TabWalk(chosen), (std::vector<QWidget*>{chosen, slot.Button1, slot.Button2}));
}

void KeyboardTest::AccessLettersReachTheirControls_data() {
  QTest::addColumn<bool>("inBrickWindow");
  QTest::addColumn<int>("page");  // the brick window's page shown before the key
  QTest::addColumn<int>("key");   // with Alt
  QTest::addColumn<QString>("control");
  QTest::newRow("Test") << false << 0 << int(Qt::Key_T) << "Test";
  QTest::newRow("Download") << false << 0 << int(Qt::Key_D) << "Download";
  QTest::newRow("Run") << true << 0 << int(Qt::Key_R) << "Run";
  QTest::newRow("Stop") << true << 0 << int(Qt::Key_S) << "Stop";
  QTest::newRow("Reset") << true << 0 << int(Qt::Key_E) << "Reset";
  QTest::newRow("Export") << true << 0 << int(Qt::Key_X) << "Export";
  QTest::newRow("Speed: the label's buddy") << true << 0 << int(Qt::Key_D) << "Speed";
  QTest::newRow("preview's path") << true << 0 << int(Qt::Key_P) << "preview's path";
  QTest::newRow("Port 1: the label's buddy") << true << 1 << int(Qt::Key_1) << "Port 1";
  QTest::newRow("Port 4: the label's buddy") << true << 1 << int(Qt::Key_4) << "Port 4";
  QTest::newRow("Look again") << true << 1 << int(Qt::Key_A) << "Look again";
  QTest::newRow("Save log") << true << 1 << int(Qt::Key_G) << "Save log";
}

// A button's letter presses it at once and releases it, which clicks it, a moment later; the click
// is not waited for here, so that "Export..." opens no dialog. A label's letter gives its buddy the
// focus.
void KeyboardTest::AccessLettersReachTheirControls() {
  QFETCH(bool, inBrickWindow);
  QFETCH(int, page);
  QFETCH(int, key);
  QFETCH(QString, control);
  ShownWindows f;
  QVERIFY(f.shown);
  if (inBrickWindow) {
    f.brick.Pages->setCurrentIndex(page);
    QVERIFY(ShowActive(f.brick));
  }
  QTest::keyClick(Focused(), static_cast<Qt::Key>(key), Qt::AltModifier);
  QWidget* reached = Named(f, control);
  if (auto* button = qobject_cast<QAbstractButton*>(reached))
    QVERIFY(button->isDown());
  else
    QCOMPARE(Focused(), reached);
}

void KeyboardTest::Brick1IsReachedByTabAndOpensTheBrickWindow_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
  QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
  QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void KeyboardTest::Brick1IsReachedByTabAndOpensTheBrickWindow() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  ShownWindows f;
  QVERIFY(f.shown);
  const QImage unfocused = f.form.Brick1->grab().toImage();
  f.form.Button1->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Focused(), Qt::Key_Tab);
  QCOMPARE(Focused(), f.form.Brick1);
  // The focus shows as a frame around the picture, which stays as it was otherwise.
  QVERIFY(f.form.Brick1->grab().toImage() != unfocused);
  QVERIFY(!f.brick.isVisible());
  QTest::keyClick(f.form.Brick1, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
  QVERIFY(f.brick.isVisible());
  QVERIFY(f.journal.entries.isEmpty());
}

void KeyboardTest::ZoomKeysKeepTheDrawingsCentre_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<double>("zoom");  // from 2
  QTest::newRow("+") << int(Qt::Key_Plus) << 2.0 * ImageView::kZoomStep;
  QTest::newRow("= (the + key without Shift)") << int(Qt::Key_Equal) << 2.0 * ImageView::kZoomStep;
  QTest::newRow("-") << int(Qt::Key_Minus) << 2.0 / ImageView::kZoomStep;
}

// The bitmap's point at the view's centre stays there.
void KeyboardTest::ZoomKeysKeepTheDrawingsCentre() {
  QFETCH(int, key);
  QFETCH(double, zoom);
  ShownWindows f;
  QVERIFY(f.shown);
  ImageView& view = f.FocusedZoomedDrawing();
  const QPointF centre(view.width() / 2.0, view.height() / 2.0);
  const QPointF atCentre = view.Origin() + centre / view.Zoom();
  QTest::keyClick(&view, static_cast<Qt::Key>(key));
  QCOMPARE(view.Zoom(), zoom);
  const QPointF after = view.Origin() + centre / view.Zoom();
  QVERIFY2(qAbs(after.x() - atCentre.x()) < 1e-9 && qAbs(after.y() - atCentre.y()) < 1e-9,
           qPrintable(QStringLiteral("%1,%2").arg(after.x()).arg(after.y())));
  // 0 shows the bitmap at 100 %, as the menu's "100 %" does.
  QTest::keyClick(&view, Qt::Key_0);
  QCOMPARE(view.Zoom(), 1.0);
}

void KeyboardTest::ArrowsScrollTheDrawing_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QPointF>("direction");
  QTest::newRow("Left") << int(Qt::Key_Left) << QPointF(-1, 0);
  QTest::newRow("Right") << int(Qt::Key_Right) << QPointF(1, 0);
  QTest::newRow("Up") << int(Qt::Key_Up) << QPointF(0, -1);
  QTest::newRow("Down") << int(Qt::Key_Down) << QPointF(0, 1);
}

// A key scrolls as far as a notch of the wheel does: 40 screen pixels.
void KeyboardTest::ArrowsScrollTheDrawing() {
  QFETCH(int, key);
  QFETCH(QPointF, direction);
  ShownWindows f;
  QVERIFY(f.shown);
  ImageView& view = f.FocusedZoomedDrawing();
  const QPointF before = view.Origin();
  QTest::keyClick(&view, static_cast<Qt::Key>(key));
  QCOMPARE(view.Origin(), before + direction * 40.0 / 2.0);
  QCOMPARE(view.Zoom(), 2.0);
}

void KeyboardTest::MenuKeyAndShiftF10OpenTheDrawingsMenu_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<bool>("opens");
  QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier) << true;
  QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << true;
  QTest::newRow("F10 alone") << int(Qt::Key_F10) << int(Qt::NoModifier) << false;
}

void KeyboardTest::MenuKeyAndShiftF10OpenTheDrawingsMenu() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(bool, opens);
  ShownWindows f;
  QVERIFY(f.shown);
  ImageView& view = *f.form.Image1;
  QTest::keyClick(f.form.Memo1, Qt::Key_Backtab);
  QCOMPARE(Focused(), &view);
  QTest::keyClick(&view, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
  QMenu& menu = *f.form.Image1Menu->Menu;
  QCOMPARE(menu.isVisible(), opens);
  if (!opens) return;
  // It opens at the view's centre, where the keyboard user looks, not at the mouse pointer.
  QCOMPARE(menu.pos(), view.mapToGlobal(view.rect().center()));
  QTest::keyClick(&menu, Qt::Key_Escape);
  QVERIFY(!menu.isVisible());
}

void KeyboardTest::MenusAreReachedByAltAndTheArrows() {
  ShownWindows f;
  QVERIFY(f.shown);
  TFormZevo& form = f.form;
  // Alt alone gives the menu bar the keyboard; the arrows go along it and down into a menu.
  QTest::keyClick(Focused(), Qt::Key_Alt);
  QCOMPARE(form.MainMenu1->activeAction(), form.File1->menuAction());
  QTest::keyClick(form.MainMenu1, Qt::Key_Right);
  QCOMPARE(form.MainMenu1->activeAction(), form.Installieren1->menuAction());
  QTest::keyClick(form.MainMenu1, Qt::Key_Down);
  QVERIFY(form.Installieren1->isVisible());
  QCOMPARE(form.Installieren1->activeAction(), form.Slot1);
  QTest::keyClick(form.Installieren1, Qt::Key_Down);
  QCOMPARE(form.Installieren1->activeAction(), form.PLOTTERprogram1);
  // Right goes on to "&Help", which acts directly: Return opens the help window.
  QTest::keyClick(form.Installieren1, Qt::Key_Right);
  QCOMPARE(form.MainMenu1->activeAction(), form.Hilfe1);
  QVERIFY(!f.help.isVisible());
  QTest::keyClick(form.MainMenu1, Qt::Key_Return);
  QTRY_VERIFY(f.help.isVisible());
}

void KeyboardTest::F1OpensTheHelpWindow() {
  ShownWindows f;
  QVERIFY(f.shown);
  QVERIFY(!f.help.isVisible());
  QTest::keyClick(f.form.Memo1, Qt::Key_F1);
  QVERIFY(f.help.isVisible());
}

void KeyboardTest::TheArrowsChooseTheSlotAndReturnIsOK() {
  ShownWindows f;
  QVERIFY(f.shown);
  TFormSlot& slot = f.slot;
  QVERIFY(ShowActive(slot));
  const QList<QRadioButton*> items = slot.RadioGroup1->findChildren<QRadioButton*>();
  items.at(0)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Focused(), Qt::Key_Down);
  QTest::keyClick(Focused(), Qt::Key_Down);
  QVERIFY(items.at(2)->isChecked());
  QTest::keyClick(Focused(), Qt::Key_Return);
  QCOMPARE(slot.selection.SelectedSlot, 2);
  QVERIFY(!slot.isVisible());
}

}  // namespace zevo

QTEST_MAIN(zevo::KeyboardTest)
#include "KeyboardTest.moc"
