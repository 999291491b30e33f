// SPDX-License-Identifier: GPL-3.0-or-later
// A whole session by the keyboard alone, as a pupil who cannot use a mouse works: open a program,
// type, Test, open the brick window, bind the ports, install and download, run, export the paper
// and save the drawing's picture, without a single mouse event. The open dialog answers from a
// script; the picture dialogs are Qt's own, answered by typing the name and Return.
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "FileBytes.h"
#include "ProgramWindowsFixture.h"
#include "app/Settings.h"

namespace zevo {
namespace {

QWidget* Focused() {
  return QApplication::focusWidget();
}

void Alt(Qt::Key key) {
  QTest::keyClick(Focused(), key, Qt::AltModifier);
}

// Counts every event that a mouse makes, in any window of the program.
class MouseWatch : public QObject {
 public:
  int events = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::NonClientAreaMouseButtonPress:
      case QEvent::NonClientAreaMouseButtonRelease:
        ++events;
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }
};

// The next file dialog gets the name typed into its file name box, then Return.
void TypeIntoTheNextFileDialog(const QString& fileName) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(20);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, fileName] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isActiveWindow() || !dialog->isAncestorOf(Focused())) return;
    poll->stop();
    poll->deleteLater();
    QTest::keyClicks(Focused(), fileName);
    QTest::keyClick(Focused(), Qt::Key_Return);
  });
  poll->start();
}

bool Activated(QWidget& window) {
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

// Chooses a menu's item by its access letter. The offscreen platform leaves the activation with
// the closed menu, where a desktop gives it back to the window at once; so it is given back here.
bool Choose(QMenu& menu, Qt::Key letter) {
  if (!QTest::qWaitFor([&] { return menu.isVisible(); })) return false;
  QTest::keyClick(&menu, letter);
  return !menu.isVisible() && Activated(*menu.parentWidget()->window());
}

// The brick's sound for each block that it took: fourteen for the resident program, one for the
// drawing's task.
long long TransferSounds(const VirtualBrick& brick) {
  const auto& sounds = brick.Sounds();
  return std::count_if(sounds.begin(), sounds.end(),
                       [](const SoundPlayed& sound) { return sound.sound == 3; });
}

bool IsInk(QRgb pixel) {
  return qRed(pixel) < 60 && qGreen(pixel) < 60 && qBlue(pixel) > 90;
}

int InkPixels(const QImage& image) {
  int ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ink += IsInk(image.pixel(x, y)) ? 1 : 0;
  }
  return ink;
}

}  // namespace

class KeyboardSessionTest : public QObject {
  Q_OBJECT

 private slots:
  // Every run starts with the ports as a first start binds them: port 1 to the virtual brick.
  void init() { QSettings(Settings().FileName(), QSettings::IniFormat).clear(); }
  void AProgramIsDrawnOnTheBrickWithoutTheMouse();
};

void KeyboardSessionTest::AProgramIsDrawnOnTheBrickWithoutTheMouse() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString program = dir.filePath(QStringLiteral("square.ZVO"));
  WriteBytes(program, "PEN DOWN\r\n");
  MouseWatch mouse;
  qApp->installEventFilter(&mouse);
  ProgramWindowsFixture f;
  TFormZevo& form = f.form;
  TFormBrick& brick = f.brick;
  const VirtualBrick& virtualBrick = form.Brick1Station().Brick();
  f.openDialog->Answer(program);
  form.show();
  QVERIFY(Activated(form));

  // "&File" > "&Open".
  Alt(Qt::Key_F);
  QVERIFY(Choose(*form.File1, Qt::Key_O));
  QTRY_COMPARE(f.Text(), QStringLiteral("PEN DOWN\n"));
  QCOMPARE(Focused(), form.Memo1);
  QTest::keyClick(form.Memo1, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(form.Memo1, QStringLiteral("REPEAT 4 [ FORWARD 50 RIGHT 90 ] PEN UP *"));
  // "&Test": the brick window takes the preview's path.
  Alt(Qt::Key_T);
  QTRY_VERIFY(!brick.Paper->Preview().Empty());

  // Tab to Brick1, Space opens the brick window.
  form.Memo1->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Focused(), Qt::Key_Tab);
  QTest::keyClick(Focused(), Qt::Key_Tab);
  QCOMPARE(Focused(), form.Brick1);
  QTest::keyClick(Focused(), Qt::Key_Space);
  QVERIFY(QTest::qWaitForWindowActive(&brick));
  // The Link page: port 1 leads to nothing, port 2 to the virtual brick.
  Alt(Qt::Key_L);
  QCOMPARE(brick.Pages->currentWidget(), brick.Link);
  Alt(Qt::Key_1);
  QTest::keyClick(Focused(), Qt::Key_Up);
  Alt(Qt::Key_2);
  QTest::keyClick(Focused(), Qt::Key_Down);
  const PortLinks& ports = form.Brick1Station().Ports();
  QCOMPARE(ports.Binding(1).kind, PortBinding::Nothing);
  QCOMPARE(ports.Binding(2).kind, PortBinding::Virtual);

  // Back in the main window (the desktop's window switch): "&Install" > "PLO&TTER-program", then
  // "&Download", both found on port 2.
  QVERIFY(Activated(form));
  Alt(Qt::Key_I);
  QVERIFY(Choose(*form.Installieren1, Qt::Key_T));
  QTRY_COMPARE(TransferSounds(virtualBrick), 14LL);
  Alt(Qt::Key_D);
  QTRY_COMPARE(TransferSounds(virtualBrick), 15LL);
  QCOMPARE(form.Brick1Station().Control().BrickPort(), 2);

  // The brick window: "as fast as possible" (the last speed), "&Run", until the drawing is done.
  QVERIFY(Activated(brick));
  Alt(Qt::Key_D);
  QCOMPARE(Focused(), brick.SpeedBox);
  QTest::keyClick(Focused(), Qt::Key_End);
  QCOMPARE(brick.Speed(), SimulationSpeed::AsFastAsPossible);
  QVERIFY(!brick.Driver().Estimate().has_value());
  Alt(Qt::Key_R);
  // Drawn: the square's four sides of 50 mm with the pen down, and the drawing task ended.
  const PlotterModel& plotter = form.Brick1Station().Plotter();
  QTRY_VERIFY_WITH_TIMEOUT(plotter.PenDownMm() > 199.0 && !brick.Driver().Drawing(), 60000);
  QVERIFY(brick.Driver().Estimate().has_value());
  // "E&xport..." into a PNG, the dialog's first filter.
  TypeIntoTheNextFileDialog(dir.filePath(QStringLiteral("paper")));
  Alt(Qt::Key_X);
  const QString paper = dir.filePath(QStringLiteral("paper.png"));
  QTRY_VERIFY(QFile::exists(paper));
  const QImage exported(paper);
  QCOMPARE(exported.size(), brick.Paper->Picture().Size());
  // The square in navy ink: its four sides of 5 cm at least as many pixels long.
  QVERIFY(InkPixels(exported) > 4 * 5 * brick.Paper->Picture().PixelsPerCm());

  // The drawing: Shift+Tab from the editor, Shift+F10 for its menu, its first item "Save the
  // picture...".
  QVERIFY(Activated(form));
  form.Memo1->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Focused(), Qt::Key_Backtab);
  QCOMPARE(Focused(), form.Image1);
  QTest::keyClick(Focused(), Qt::Key_F10, Qt::ShiftModifier);
  QMenu& menu = *form.Image1Menu->Menu;
  QTRY_VERIFY(menu.isVisible());
  QTest::keyClick(&menu, Qt::Key_Down);
  QCOMPARE(menu.activeAction(), form.Image1Menu->SavePictureAction);
  TypeIntoTheNextFileDialog(dir.filePath(QStringLiteral("drawing")));
  QTest::keyClick(&menu, Qt::Key_Return);
  const QString drawing = dir.filePath(QStringLiteral("drawing.png"));
  QTRY_VERIFY(QFile::exists(drawing));
  QCOMPARE(QImage(drawing).convertToFormat(QImage::Format_RGB32),
           form.Image1Menu->Picture().convertToFormat(QImage::Format_RGB32));

  // The open dialog was the one dialog asked, and no message came.
  QCOMPARE(f.journal.entries, QStringList({"open from ''"}));
  qApp->removeEventFilter(&mouse);
  QCOMPARE(mouse.events, 0);
}

}  // namespace zevo

QTEST_MAIN(zevo::KeyboardSessionTest)
#include "KeyboardSessionTest.moc"
