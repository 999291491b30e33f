// SPDX-License-Identifier: GPL-3.0-or-later
// What is kept between runs: values read back as written and unreadable ones as none, a place kept
// on the screens, the brick window's speed and check boxes, the main window's place.
#include "app/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "BrickWindowFixture.h"
#include "app/WindowMemory.h"
#include "app/WindowPlacement.h"

namespace zevo {

// Checks what survives between runs by storing values through Settings and reading them back,
// partly through a second Settings object over the same file and partly by applying them to a
// second window. Each test works on a file named after its own function, in one temporary
// directory that the test object holds for the whole run. The rule that moves a place back onto
// the screens is also checked by itself, with a table of rectangles over two made-up screens, so
// it does not depend on the display at hand.
class SettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(dir_.isValid()); }
  void ValuesReadBackAsWrittenAndUnreadableOnesAsNone();
  void APlaceIsKeptOnTheScreens_data();
  void APlaceIsKeptOnTheScreens();
  void TheBrickWindowsSpeedAndCheckBoxesComeBack();
  void AWindowComesBackWhereItWasKeptOnTheScreen();

 private:
  // A file of each test's own.
  QString File() const {
    return dir_.filePath(QString::fromLatin1(QTest::currentTestFunction()) +
                         QStringLiteral(".conf"));
  }

  QTemporaryDir dir_;
};

void SettingsTest::ValuesReadBackAsWrittenAndUnreadableOnesAsNone() {
  {
    // The scope ends the writing object before another one reads, so nothing held in the object
    // itself can answer.
    Settings settings(File());
    QCOMPARE(settings.WindowPlace(QStringLiteral("FormZevo")), std::nullopt);
    QCOMPARE(settings.LastFolder(), std::nullopt);
    QCOMPARE(settings.ChoiceOf(QStringLiteral("FormBrick"), QStringLiteral("SpeedBox")),
             std::nullopt);
    settings.SetWindowPlace(QStringLiteral("FormZevo"), QRect(10, 20, 700, 500));
    settings.SetLastFolder(QStringLiteral("/home/user/Zeichnungen"));
    settings.SetChoiceOf(QStringLiteral("FormBrick"), QStringLiteral("SpeedBox"), 2);
    settings.SetCheckOf(QStringLiteral("FormBrick"), QStringLiteral("PreviewBox"), false);
  }
  {
    const Settings settings(File());
    QCOMPARE(settings.WindowPlace(QStringLiteral("FormZevo")), QRect(10, 20, 700, 500));
    QCOMPARE(settings.LastFolder(), QStringLiteral("/home/user/Zeichnungen"));
    QCOMPARE(settings.ChoiceOf(QStringLiteral("FormBrick"), QStringLiteral("SpeedBox")), 2);
    QCOMPARE(settings.CheckOf(QStringLiteral("FormBrick"), QStringLiteral("PreviewBox")), false);
  }
  // A file mended by hand: what cannot be read keeps the program's default.
  QFile file(File());
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // The rectangle can be parsed but has no size, so it counts as no place; the other two values
  // are neither a number nor a truth value.
  file.write("[FormZevo]\nplace=@Rect(0 0 0 0)\n[FormBrick]\nSpeedBox=fast\nPreviewBox=maybe\n");
  file.close();
  const Settings settings(File());
  QCOMPARE(settings.WindowPlace(QStringLiteral("FormZevo")), std::nullopt);
  QCOMPARE(settings.ChoiceOf(QStringLiteral("FormBrick"), QStringLiteral("SpeedBox")),
           std::nullopt);
  QCOMPARE(settings.CheckOf(QStringLiteral("FormBrick"), QStringLiteral("PreviewBox")),
           std::nullopt);
}

void SettingsTest::APlaceIsKeptOnTheScreens_data() {
  QTest::addColumn<QRect>("place");
  QTest::addColumn<QRect>("kept");
  // Two screens side by side, the second lower and with a panel at its top.
  QTest::newRow("on the first") << QRect(100, 50, 700, 500) << QRect(100, 50, 700, 500);
  // The place spans x 1800 to 2399, so 120 of its 600 columns lie on the first screen and 480 on
  // the second, which takes it: the left edge moves to 1920 and the top down to 130.
  QTest::newRow("mostly on the second") << QRect(1800, 100, 600, 400) << QRect(1920, 130, 600, 400);
  QTest::newRow("beyond the right edge")
      << QRect(2500, 200, 700, 500) << QRect(2160, 200, 700, 500);
  QTest::newRow("above and left of all") << QRect(-900, -700, 700, 500) << QRect(0, 0, 700, 500);
  // It overlaps neither screen and goes to the first one, although the second is nearer: 1920 -
  // 700 = 1220 and 1040 - 500 = 540 put it in the bottom right corner.
  QTest::newRow("on a screen since removed")
      << QRect(5000, 3000, 700, 500) << QRect(1220, 540, 700, 500);
  QTest::newRow("larger than its screen") << QRect(50, 50, 3000, 2000) << QRect(0, 0, 1920, 1040);
}

void SettingsTest::APlaceIsKeptOnTheScreens() {
  QFETCH(QRect, place);
  const QList<QRect> available{QRect(0, 0, 1920, 1040), QRect(1920, 130, 940, 900)};
  QTEST(KeptOnScreen(place, available), "kept");
}

void SettingsTest::TheBrickWindowsSpeedAndCheckBoxesComeBack() {
  {
    BrickWindowFixture first;
    first.form.SpeedBox->setCurrentIndex(0);
    first.form.PreviewBox->setChecked(false);
    Settings settings(File());
    RememberControls(settings, first.form);
  }
  BrickWindowFixture next;
  // The new window must start with other values than the stored ones, or the checks after
  // RestoreControls would pass without anything being restored.
  QVERIFY(next.form.SpeedBox->currentIndex() != 0);
  QVERIFY(next.form.PreviewBox->isChecked());
  RestoreControls(Settings(File()), next.form);
  QCOMPARE(next.form.Speed(), SimulationSpeed{0});
  QVERIFY(!next.form.PreviewBox->isChecked());
  // A list shorter than the remembered choice keeps its own.
  Settings(File()).SetChoiceOf(next.form.objectName(), QStringLiteral("SpeedBox"), 99);
  RestoreControls(Settings(File()), next.form);
  QCOMPARE(next.form.Speed(), SimulationSpeed{0});
}

void SettingsTest::AWindowComesBackWhereItWasKeptOnTheScreen() {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget window;
  window.setObjectName(QStringLiteral("FormZevo"));
  window.setGeometry(QRect(screen.topLeft() + QPoint(30, 40), QSize(300, 200)));
  Settings settings(File());
  RememberPlace(settings, window);
  QWidget next;
  next.setObjectName(QStringLiteral("FormZevo"));
  RestorePlace(settings, next);
  QCOMPARE(next.geometry(), window.geometry());
  // Dragged mostly off the screen to the right before the program ended.
  settings.SetWindowPlace(QStringLiteral("FormZevo"),
                          QRect(screen.right() - 50, screen.top() + 40, 300, 200));
  RestorePlace(settings, next);
  // QRect::right() is the last column inside, hence the + 1: on a screen from 0 to 1919 the window
  // goes to 1919 + 1 - 300 = 1620, its full width visible again.
  QCOMPARE(next.geometry(), QRect(screen.right() + 1 - 300, screen.top() + 40, 300, 200));
}

}  // namespace zevo

QTEST_MAIN(zevo::SettingsTest)
#include "SettingsTest.moc"
