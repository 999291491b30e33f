// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual brick's window: opened from Brick1, the square drawn after install and download,
// Stop, Reset, the speeds, the travel-limit mark and the export.
#include "app/FormBrick.h"

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <functional>

#include "BrickWindowFixture.h"
#include "ErrorText.h"
#include "FileBytes.h"
#include "FullDeviceNode.h"
#include "ProgramWindowsFixture.h"
#include "app/BrickStateIcon.h"
#include "app/BrickTexts.h"
#include "app/Settings.h"
#include "app/Translated.h"
#include "app/WindowPlacement.h"
#include "host/ActionError.h"
#include "preview/PathRecorder.h"

namespace zevo {
namespace {

// Converts to floating point, so parts of a second are kept: 40 ms gives 0.04.
double Seconds(SimTime time) {
  return std::chrono::duration<double>(time).count();
}

// The value shown for an item of the brick's state, such as "task 1" in "Tasks".
QString Shown(const QTreeWidget& tree, const TableText& group, const char* item) {
  for (int g = 0; g < tree.topLevelItemCount(); ++g) {
    const QTreeWidgetItem* top = tree.topLevelItem(g);
    if (top->text(0) != Translated(group)) continue;
    for (int i = 0; i < top->childCount(); ++i) {
      if (top->child(i)->text(0) == QString::fromLatin1(item)) return top->child(i)->text(1);
    }
  }
  return QStringLiteral("(missing)");
}

// All three channels must fit. Black fails on blue, which must be above 90, and white fails on red
// and green, which must be below 60, so neither paper nor black lines pass for ink.
bool IsInk(QRgb pixel) {
  return qRed(pixel) < 60 && qGreen(pixel) < 60 && qBlue(pixel) > 90;
}

// A picture of the paper has navy within a few pixels of a place measured from the counters'
// zero.
bool InkNear(const QImage& image, const PaperPicture& picture, PaperPoint point) {
  // The point is shifted by the counters' zero to get a place on the paper, and then turned into a
  // pixel. The search covers 7 × 7 pixels around it, which allows for rounding and the width of
  // the line. The point must lie at least 3 pixels inside the image, since pixel() needs valid
  // coordinates.
  const PaperPoint zero = picture.CounterZero();
  const QPoint centre =
      picture.Pixel({zero.eastMm + point.eastMm, zero.northMm + point.northMm}).toPoint();
  for (int dx = -3; dx <= 3; ++dx) {
    for (int dy = -3; dy <= 3; ++dy) {
      if (IsInk(image.pixel(centre + QPoint(dx, dy)))) return true;
    }
  }
  return false;
}

// Shows the window with room for the paper at its own size, where a picture of the view is one
// of the paper.
void ShowThePaperAtItsOwnSize(TFormBrick& form) {
  form.resize(form.Paper->Picture().Size() + QSize(700, 400));
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QCOMPARE(form.Paper->Scale(), 1.0);
}

// The export dialog's filter for a name's own extension: 1 for SVG, 0 for PNG.
int FilterOf(const QString& name) {
  return name.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ? 1 : 0;
}

}  // namespace

class FormBrickTest : public QObject {
  Q_OBJECT

 private slots:
  void OpensFromBrick1WithItsStateInTheTooltip();
  void RunAfterInstallAndDownloadDrawsTheSquare();
  void StopHaltsTheBrick();
  void ResetPowersOnWithTheMemoryKept();
  void DownloadWhileRunningStopsTheProgram();
  void SpeedChangesTheSimulatedTimeOfATick_data();
  void SpeedChangesTheSimulatedTimeOfATick();
  void MarksWhereThePreviewLeavesTheTravelArea();
  void SaysHowFarTheCheckWentWhenThePathKeptOnlyPartOfItsStrokes();
  void ExportWritesAPngAndAnSvgThatOpen();
  void ExportWritesTheFormatTheNameOrFilterSays_data();
  void ExportWritesTheFormatTheNameOrFilterSays();
  void ListsASoundWhenItPlaysOnAClockThatRunsWhileIdle();
  void WarnsWhereThePlotterWillDoOtherwiseNamingTheLine();
  void NoticesHowFarThePlotterWillBeFromThePreview();
  void OpensBesideTheMainWindowWithinTheScreen();
  void PlacesBesideTheMainWindowWhereTheScreenHasRoom_data();
  void PlacesBesideTheMainWindowWhereTheScreenHasRoom();
  void ExportAsksBeforeReplacingByTheNameThePaperGets();
  void OpensWithinTheScreensFreeArea();
  void ExportToAnUnwritablePlaceIsReported_data();
  void ExportToAnUnwritablePlaceIsReported();
  void ExportBeyondAFileSizeLimitKeepsTheOldFile_data();
  void ExportBeyondAFileSizeLimitKeepsTheOldFile();
};

void FormBrickTest::OpensFromBrick1WithItsStateInTheTooltip() {
  ProgramWindowsFixture windows;
  TFormZevo& main = windows.form;
  TFormBrick& brick = windows.brick;
  main.show();
  QVERIFY(!brick.isVisible());
  QCOMPARE(main.Brick1->toolTip(), Translated(brick_texts::kIdleTip));
  QTest::mouseClick(main.Brick1, Qt::LeftButton);
  QVERIFY(brick.isVisible());
  QVERIFY(brick.Timer->isActive());
  main.Memo1->setPlainText(QString::fromLatin1(kSquare.data(), kSquare.size()));
  main.PLOTTERprogram1->trigger();
  main.Button2->click();
  QCoreApplication::processEvents();
  brick.RunClick();
  QCOMPARE(main.Brick1->toolTip(), Translated(brick_texts::kRunningTip));
  brick.StopClick();
  QCOMPARE(main.Brick1->toolTip(), Translated(brick_texts::kHaltedTip));
  QCOMPARE(main.Brick1->pixmap().toImage(),
           DrawBrickStateIcon(main.Brick1->width(), BrickActivity::Halted).toImage());
}

void FormBrickTest::RunAfterInstallAndDownloadDrawsTheSquare() {
  BrickWindowFixture f;
  f.InstallAndDownload(kSquare);
  ShowThePaperAtItsOwnSize(f.form);
  QCOMPARE(f.form.LimitLabel->text(), Translated(brick_texts::kWithinTravelArea));
  f.form.SpeedBox->setCurrentIndex(static_cast<int>(SimulationSpeed::Times100));
  const DrawingEstimate estimate(f.form.Paper->Preview(), {47, 33},
                                 f.Plotter().Description().fullSpeedMmPerSecond);
  f.form.RunClick();
  f.form.TimerTick();
  // One tick at x100 is 4 s of the estimate.
  QVERIFY(f.form.Progress->isVisible());
  QCOMPARE(f.form.Progress->value(), static_cast<int>(4.0 / estimate.TotalSeconds() * 1000));
  QCOMPARE(f.form.RemainingLabel->text(),
           Translated(brick_texts::kRemaining)
               .arg(QString::number(estimate.TotalSeconds() - 4.0, 'f', 1)));
  QVERIFY(f.TickUntilDrawn(1000) < 1000);
  QVERIFY(!f.form.Progress->isVisible());
  // The travel-limit task guards on after the drawing.
  QCOMPARE(f.form.Driver().Activity(), BrickActivity::Running);
  QCOMPARE(Shown(*f.form.StateTree, brick_texts::kTasksGroup, "task 5"),
           Translated(brick_texts::kRunning));
  QCOMPARE(Shown(*f.form.StateTree, brick_texts::kTasksGroup, "task 1"),
           Translated(brick_texts::kStopped));
  QCOMPARE(Shown(*f.form.StateTree, brick_texts::kVariablesGroup, "variable 1"),
           QStringLiteral("360"));
  QCOMPARE(Shown(*f.form.StateTree, brick_texts::kPenGroup, "pen"),
           Translated(brick_texts::kPenUp));
  QVERIFY(std::fabs(f.Plotter().PenDownMm() - 200.0) < 4.0);
  // Homing ended with sound 1, listed with its time.
  const auto& sounds = f.Brick().Sounds();
  const auto homed = std::find_if(sounds.begin(), sounds.end(),
                                  [](const SoundPlayed& sound) { return sound.sound == 1; });
  QVERIFY(homed != sounds.end());
  QCOMPARE(Shown(*f.form.StateTree, brick_texts::kSoundsGroup, "sound 1"),
           QStringLiteral("at ") + QString::fromStdString(SecondsText(homed->start)) +
               QStringLiteral(" s"));
  // The ink lies on the preview's square: its corners and the middle of its sides.
  const QImage paper = f.form.Paper->grab().toImage();
  for (const PaperPoint point : {PaperPoint{0, 25}, PaperPoint{25, 50}, PaperPoint{50, 25},
                                 PaperPoint{25, 0}, PaperPoint{50, 50}}) {
    QVERIFY2(InkNear(paper, f.form.Paper->Picture(), point),
             qPrintable(QStringLiteral("no ink at %1 %2").arg(point.eastMm).arg(point.northMm)));
  }
  QVERIFY(!InkNear(paper, f.form.Paper->Picture(), {25, 25}));
  // The estimate, made from the preview's path at Run, is close to the run's time.
  const double drawn = Seconds(f.Brick().Now() - f.form.Driver().RunStart());
  QVERIFY2(std::fabs(estimate.TotalSeconds() - drawn) < 0.1 * drawn,
           qPrintable(
               QStringLiteral("estimate %1 s, run %2 s").arg(estimate.TotalSeconds()).arg(drawn)));
}

void FormBrickTest::StopHaltsTheBrick() {
  BrickWindowFixture f;
  f.InstallAndDownload(kSquare);
  f.form.SpeedBox->setCurrentIndex(static_cast<int>(SimulationSpeed::Times10));
  f.form.RunClick();
  // At x10 a tick is 0.4 s, so 30 ticks make 12 s of simulated time. The next line makes sure that
  // this falls in the middle of the drawing; otherwise Stop would have nothing to interrupt.
  for (int tick = 0; tick < 30; ++tick) f.form.TimerTick();
  QVERIFY(f.form.Driver().Drawing());
  f.form.StopClick();
  QCOMPARE(f.form.Driver().Activity(), BrickActivity::Halted);
  QVERIFY(!f.Brick().AnyTaskRunning());
  for (const MotorOutput& motor : f.Brick().Motors()) QVERIFY(!motor.on);
  // The pen's place is noted after Stop and compared after one more tick, so a motor still turning
  // would show as a change.
  const double east = f.Plotter().EastMm();
  const double north = f.Plotter().NorthMm();
  // The clock runs on in real time; nothing moves.
  const SimTime stoppedAt = f.Brick().Now();
  f.form.TimerTick();
  // The box still stands at x10, yet the tick adds just one interval: the speed factor does not
  // apply once the brick is halted.
  QCOMPARE(f.Brick().Now() - stoppedAt, SimTime(BrickDriver::kTickInterval));
  QCOMPARE(f.Plotter().EastMm(), east);
  QCOMPARE(f.Plotter().NorthMm(), north);
  QVERIFY(f.form.Timer->isActive());
}

void FormBrickTest::ResetPowersOnWithTheMemoryKept() {
  BrickWindowFixture f;
  f.InstallAndDownload(kSquare);
  f.form.SpeedBox->setCurrentIndex(static_cast<int>(SimulationSpeed::AsFastAsPossible));
  f.form.RunClick();
  // The program is run to its end first, so that the clock, the pen's place, the drawn length and
  // the sounds all have something to be reset from.
  f.TickUntilDrawn(1000);
  f.form.ResetClick();
  QCOMPARE(f.Brick().Now(), SimTime{0});
  // Reset leads to Idle, where Stop leads to Halted, so a reset also clears the mark of an earlier
  // halt.
  QCOMPARE(f.form.Driver().Activity(), BrickActivity::Idle);
  QCOMPARE(f.Plotter().EastMm(), f.Plotter().Description().startEastMm);
  QCOMPARE(f.Plotter().NorthMm(), f.Plotter().Description().startNorthMm);
  QCOMPARE(f.Plotter().PenDownMm(), 0.0);
  QVERIFY(f.Brick().Sounds().empty());
  // The slot still lists its tasks and subroutines: power-on clears the run's state but not the
  // downloaded program.
  QCOMPARE(Shown(*f.form.StateTree, brick_texts::kSlotsGroup, "Slot 1"),
           QStringLiteral("tasks 0-8; subroutines 0-4"));
  // The kept program draws the square again, with the counts per unit the install set.
  f.form.RunClick();
  f.TickUntilDrawn(1000);
  // The drawn length went back to 0 at the reset, so 200 mm here comes from the second run alone,
  // and a run cut short would fall below it.
  QVERIFY(std::fabs(f.Plotter().PenDownMm() - 200.0) < 4.0);
}

void FormBrickTest::DownloadWhileRunningStopsTheProgram() {
  BrickWindowFixture f;
  f.InstallAndDownload(kSquare);
  f.form.RunClick();
  for (int tick = 0; tick < 30; ++tick) f.form.TimerTick();
  // Makes sure that the download below really meets a running program.
  QVERIFY(f.form.Driver().Drawing());
  f.editor.SetText("FORWARD 10 *");
  f.workbench.Button2Click();
  // The click leaves work in the message loop; the checks below hold only after it has been
  // handled.
  f.loop.ProcessPendingMessages();
  QVERIFY(!f.Brick().AnyTaskRunning());
  for (const MotorOutput& motor : f.Brick().Motors()) QVERIFY(!motor.on);
  // The download ends the run in Idle and not in Halted, and the empty journal shows that the user
  // is not asked or told anything.
  QCOMPARE(f.form.Driver().Activity(), BrickActivity::Idle);
  QVERIFY(f.journal.entries.isEmpty());
}

void FormBrickTest::SpeedChangesTheSimulatedTimeOfATick_data() {
  QTest::addColumn<int>("speed");
  QTest::addColumn<double>("seconds");
  // The expected seconds are the 0.04 s of a real-time tick times the factor: 0.04 × 10 = 0.4 and
  // 0.04 × 100 = 4. AsFastAsPossible has no row, as it has no fixed factor.
  QTest::newRow("real time") << static_cast<int>(SimulationSpeed::RealTime) << 0.04;
  QTest::newRow("x10") << static_cast<int>(SimulationSpeed::Times10) << 0.4;
  QTest::newRow("x100") << static_cast<int>(SimulationSpeed::Times100) << 4.0;
}

void FormBrickTest::SpeedChangesTheSimulatedTimeOfATick() {
  QFETCH(int, speed);
  QFETCH(double, seconds);
  BrickWindowFixture f;
  f.InstallAndDownload(kSquare);
  f.form.SpeedBox->setCurrentIndex(speed);
  f.form.RunClick();
  // The clock has a value of its own by now, so the tick is measured as a difference and not from
  // zero.
  const SimTime before = f.Brick().Now();
  f.form.TimerTick();
  QCOMPARE(Seconds(f.Brick().Now() - before), seconds);
}

void FormBrickTest::MarksWhereThePreviewLeavesTheTravelArea() {
  BrickWindowFixture f;
  f.InstallAndDownload("PEN DOWN RIGHT 90 FORWARD 150 *");
  QVERIFY(f.form.Paper->Exit().has_value());
  QCOMPARE(f.form.Paper->Exit()->sensor, 2);
  QCOMPARE(f.form.LimitLabel->text(), Translated(brick_texts::kLeavesTravelArea)
                                          .arg(2)
                                          .arg(QStringLiteral("135.7"), QStringLiteral("0.0")));
  // The paper marks the place in red before the run.
  ShowThePaperAtItsOwnSize(f.form);
  const QImage paper = f.form.Paper->grab().toImage();
  const QPoint exit = f.form.Paper->Picture().Pixel(f.form.Paper->Exit()->at).toPoint();
  const QRgb mark = paper.pixel(exit + QPoint(7, 0));  // on the circle around the cross
  QVERIFY2(qRed(mark) > 200 && qGreen(mark) < 80 && qBlue(mark) < 80,
           qPrintable(QColor(mark).name()));
  // The brick halts there: sound 4 and the safety stop by the travel-limit task.
  f.form.SpeedBox->setCurrentIndex(static_cast<int>(SimulationSpeed::AsFastAsPossible));
  f.form.RunClick();
  f.TickUntilDrawn(1000);
  QCOMPARE(f.form.Driver().Activity(), BrickActivity::Halted);
  QCOMPARE(f.Brick().StopAlls().back().task, 5);
  QCOMPARE(f.Brick().Sounds().back().sound, 4);
  const double haltedAt = f.Plotter().EastMm() - f.form.Paper->Picture().CounterZero().eastMm;
  QVERIFY2(std::fabs(haltedAt - f.form.Paper->Exit()->at.eastMm) < 1.0,
           qPrintable(QString::number(haltedAt)));
}

// A path with more distinct strokes than the preview keeps: the check covers the kept ones and
// says so, and the totals still count every move.
void FormBrickTest::SaysHowFarTheCheckWentWhenThePathKeptOnlyPartOfItsStrokes() {
  BrickWindowFixture f;
  // From 6 cm north-east of the start, a raster of 3 cm turned a degree at a time: 345,600 moves,
  // more than 300,000 of them on strokes of their own, every one inside the travel area.
  f.InstallAndDownload(
      "PEN UP RIGHT 45 FORWARD 85 LEFT 45 PEN DOWN REPEAT 360 [ REPEAT 15 [ REPEAT 30 [ FORWARD 1 "
      "] RIGHT 90 FORWARD 1 RIGHT 90 REPEAT 30 [ FORWARD 1 ] LEFT 90 FORWARD 1 LEFT 90 ] LEFT 90 "
      "REPEAT 30 [ FORWARD 1 ] RIGHT 91 ] *");
  const PaperPath& path = f.form.Paper->Preview();
  QCOMPARE(path.Strokes().size(), PathRecorder::kKeptStrokes);
  QCOMPARE(path.Moves(), std::uint64_t{345601});
  QVERIFY(path.UnkeptMoves() > 0);
  QVERIFY(!f.form.Paper->Exit().has_value());
  QCOMPARE(f.form.LimitLabel->text(),
           Translated(brick_texts::kKeptWithinTravelArea).arg(PathRecorder::kKeptStrokes));
}

void FormBrickTest::ExportWritesAPngAndAnSvgThatOpen() {
  BrickWindowFixture f;
  f.InstallAndDownload(kSquare);
  f.form.SpeedBox->setCurrentIndex(static_cast<int>(SimulationSpeed::AsFastAsPossible));
  f.form.RunClick();
  f.TickUntilDrawn(1000);
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("paper.png"));
  const QString svg = dir.filePath(QStringLiteral("paper.SVG"));
  f.form.ExportChosen(png, 0);
  f.form.ExportChosen(svg, 1);
  const QImage image(png);
  QCOMPARE(image.size(), f.form.Paper->Picture().Size());
  QVERIFY(InkNear(image, f.form.Paper->Picture(), {0, 25}));
  QSvgRenderer renderer(svg);
  QVERIFY(renderer.isValid());
  // Both print to scale: the PNG carries the grid's resolution, the SVG is sized in millimetres
  // and drawn in them, the square's sides as paths of the plotter's pen.
  const PaperPicture& picture = f.form.Paper->Picture();
  const QSizeF pageMm = QSizeF(picture.Size()) * (10 / picture.PixelsPerCm());
  QVERIFY(std::fabs(renderer.viewBoxF().width() - pageMm.width()) < 0.01);
  QVERIFY(std::fabs(renderer.viewBoxF().height() - pageMm.height()) < 0.01);
  QVERIFY(renderer.elementExists(QStringLiteral("drawing")));
  QVERIFY(renderer.elementExists(QStringLiteral("grid")));
  QCOMPARE(image.dotsPerMeterX(), qRound(picture.PixelsPerCm() * 100));
  QCOMPARE(image.dotsPerMeterY(), image.dotsPerMeterX());
  QFile file(svg);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QRegularExpressionMatch size =
      QRegularExpression(QStringLiteral("width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\""))
          .match(QString::fromUtf8(file.readAll()));
  QVERIFY(size.hasMatch());
  const double cmPerPixel = 1.0 / picture.PixelsPerCm();
  QVERIFY(std::fabs(size.captured(1).toDouble() - picture.Size().width() * cmPerPixel * 10) < 0.01);
  QVERIFY(std::fabs(size.captured(2).toDouble() - picture.Size().height() * cmPerPixel * 10) <
          0.01);
}

void FormBrickTest::ExportToAnUnwritablePlaceIsReported_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("reason");
  // The folder is not created, so opening fails. The reasons are the system's own error texts,
  // compared in English.
  QTest::newRow("missing folder") << "no-such-folder/paper.png"
                                  << "No such file or directory";
  QTest::newRow("full device, PNG") << "full.png"
                                    << "No space left on device";
  QTest::newRow("full device, SVG") << "full.svg"
                                    << "No space left on device";
}

// The box names the file and why. The names in the folder are full devices of the test's own.
void FormBrickTest::ExportToAnUnwritablePlaceIsReported() {
  QFETCH(QString, name);
  QFETCH(QString, reason);
  BrickWindowFixture f;
  QTemporaryDir dir;
  for (const char* node : {"full.png", "full.svg"}) {
    if (!MakeFullDevice(dir.filePath(QString::fromLatin1(node)))) {
      QSKIP("a full device needs root to make its node");
    }
  }
  const QString path = dir.filePath(name);
  QCOMPARE(ErrorOf([&] { f.form.ExportChosen(path, FilterOf(path)); }),
           QStringLiteral("Cannot create file ") + path + QStringLiteral(": ") + reason);
}

void FormBrickTest::ExportWritesTheFormatTheNameOrFilterSays_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("filter");
  QTest::addColumn<QString>("written");
  QTest::addColumn<QByteArray>("begins");
  QTest::newRow("bare name, SVG") << "paper" << 1 << "paper.svg" << QByteArray("<?xml");
  QTest::newRow("bare name, PNG") << "paper" << 0 << "paper.png" << QByteArray("\x89PNG");
  QTest::newRow(".PNG says PNG") << "paper.PNG" << 1 << "paper.PNG" << QByteArray("\x89PNG");
  QTest::newRow("other extension kept") << "paper.pic" << 1 << "paper.pic" << QByteArray("<?xml");
  QTest::newRow("dotted name") << "my.paper" << 0 << "my.paper" << QByteArray("\x89PNG");
}

void FormBrickTest::ExportWritesTheFormatTheNameOrFilterSays() {
  QFETCH(QString, name);
  QFETCH(int, filter);
  QFETCH(QString, written);
  QFETCH(QByteArray, begins);
  BrickWindowFixture f;
  QTemporaryDir dir;
  f.form.ExportChosen(dir.filePath(name), filter);
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({written}));
  QVERIFY(ReadBytes(dir.filePath(written)).startsWith(begins));
}

// The transfers queue their sounds ahead of the clock: each is listed once the clock reaches it,
// with the time it began, and the clock runs on while the brick is idle.
void FormBrickTest::ListsASoundWhenItPlaysOnAClockThatRunsWhileIdle() {
  BrickWindowFixture f;
  f.InstallAndDownload(kSquare);
  f.form.show();
  const auto listed = [&] {
    for (int g = 0; g < f.form.StateTree->topLevelItemCount(); ++g) {
      const QTreeWidgetItem* group = f.form.StateTree->topLevelItem(g);
      if (group->text(0) == Translated(brick_texts::kSoundsGroup)) {
        return group->childCount();
      }
    }
    return 0;
  };
  const auto played = [&] {
    const auto& sounds = f.Brick().Sounds();
    return static_cast<int>(std::count_if(sounds.begin(), sounds.end(), [&](const SoundPlayed& s) {
      return s.start <= f.Brick().Now();
    }));
  };
  QVERIFY(played() < static_cast<int>(f.Brick().Sounds().size()));
  QCOMPARE(listed(), played());
  int ticks = 0;
  while (played() < static_cast<int>(f.Brick().Sounds().size()) && ticks < 1000) {
    const SimTime before = f.Brick().Now();
    f.form.TimerTick();
    QCOMPARE(f.form.Driver().Activity(), BrickActivity::Idle);
    QCOMPARE(f.Brick().Now() - before, SimTime(BrickDriver::kTickInterval));
    QCOMPARE(listed(), played());
    ++ticks;
  }
  QVERIFY(ticks > 1 && ticks < 1000);
  const QTreeWidgetItem* last = nullptr;
  for (int g = 0; g < f.form.StateTree->topLevelItemCount(); ++g) {
    const QTreeWidgetItem* group = f.form.StateTree->topLevelItem(g);
    if (group->text(0) == Translated(brick_texts::kSoundsGroup)) {
      last = group->child(group->childCount() - 1);
    }
  }
  QVERIFY(last != nullptr);
  QCOMPARE(last->text(1), QStringLiteral("at ") +
                              QString::fromStdString(SecondsText(f.Brick().Sounds().back().start)) +
                              QStringLiteral(" s"));
  QCOMPARE(f.form.TimeLabel->text(),
           Translated(brick_texts::kSimulatedTime)
               .arg(QString::fromStdString(SecondsText(f.Brick().Now()))));
}

void FormBrickTest::WarnsWhereThePlotterWillDoOtherwiseNamingTheLine() {
  BrickWindowFixture f;
  f.editor.SetText("PEN DOWN\r\nFORWARD 200 REPEAT 0 [ LEFT 1 ]\r\nFORWARD -5 *");
  f.workbench.Button1Click();
  // The window is not shown in this test, so isVisible() would be false in any case. isHidden()
  // tells whether the label itself was hidden.
  QVERIFY(!f.form.DifferencesLabel->isHidden());
  const QStringList lines = f.form.DifferencesLabel->text().split(QLatin1Char('\n'));
  // The count is checked first because the next lines index up to lines[2].
  QCOMPARE(lines.size(), 3);
  QVERIFY(lines[0].startsWith(QStringLiteral("Line 2: the plotter will not move at all")));
  QVERIFY(lines[1].startsWith(QStringLiteral("Line 2: REPEAT 0")));
  QVERIFY(lines[2].startsWith(QStringLiteral("Line 3: FORWARD -5")));
  // A program without such differences must take the old warnings away again.
  f.editor.SetText(kSquare);
  f.workbench.Button1Click();
  QVERIFY(f.form.DifferencesLabel->isHidden());
}

// The notice follows the Test once the scratch brick has drawn it: the star's, none for the square.
void FormBrickTest::NoticesHowFarThePlotterWillBeFromThePreview() {
  BrickWindowFixture f;
  f.workbench.ForecastPlotterOnWorker();
  const auto test = [&f](std::string_view program) {
    f.editor.SetText(program);
    f.workbench.Button1Click();
    while (f.workbench.ForecastRunning()) f.loop.ProcessPendingMessages();
  };
  test(
      "DIRECTION E FORWARD 25 DIRECTION N FORWARD 10 DIRECTION 18 PEN DOWN\r\n"
      "REPEAT 5 [ FORWARD 70 RIGHT 144 ] PEN UP *");
  QVERIFY(!f.form.DifferencesLabel->isHidden());
  QCOMPARE(f.form.DifferencesLabel->text(), Translated(*f.workbench.LastForecastNotice()));
  QVERIFY(f.form.DifferencesLabel->text().contains(QStringLiteral(" 7.5 mm from where")));
  test(kSquare);
  QVERIFY(f.form.DifferencesLabel->isHidden());
}

void FormBrickTest::OpensBesideTheMainWindowWithinTheScreen() {
  ProgramWindowsFixture windows;
  TFormZevo& main = windows.form;
  TFormBrick& brick = windows.brick;
  main.show();
  QVERIFY(QTest::qWaitForWindowExposed(&main));
  QTest::mouseClick(main.Brick1, Qt::LeftButton);
  QVERIFY(QTest::qWaitForWindowExposed(&brick));
  const QRect screen = main.screen()->availableGeometry();
  QVERIFY(screen.contains(brick.frameGeometry()));
  QVERIFY(!brick.frameGeometry().intersects(main.frameGeometry()) ||
          screen.width() < main.frameGeometry().width() + brick.frameGeometry().width());
  // The notices follow right under the paper.
  const QWidget* scroll = brick.Paper->parentWidget()->parentWidget();
  QVERIFY(scroll->height() <= brick.Paper->height() + 40);
  QVERIFY(brick.LimitLabel->geometry().top() - scroll->geometry().bottom() < 40);
}

void FormBrickTest::PlacesBesideTheMainWindowWhereTheScreenHasRoom_data() {
  QTest::addColumn<QRect>("main");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QRect>("placed");
  const QSize size(600, 500);
  // The right side is tried first: the main window ends at 400, and 400 + 600 = 1000 fits in 1200.
  QTest::newRow("right of it") << QRect(0, 50, 400, 300) << size << QRect(400, 50, 600, 500);
  // On the right, 1100 + 600 would pass 1200, so the window goes to the left, at 700 - 600 = 100.
  QTest::newRow("left of it") << QRect(700, 50, 400, 300) << size << QRect(100, 50, 600, 500);
  // Neither side has room, as 800 + 600 is above 1200 and 300 - 600 is below 0. The window then
  // ends at the screen's edge, at 1200 - 600 = 600, and covers part of the main one.
  QTest::newRow("over it at the right edge")
      << QRect(300, 50, 500, 300) << size << QRect(600, 50, 600, 500);
  // From 600 down, a height of 500 would reach 1100, so the top moves up to 900 - 500 = 400.
  QTest::newRow("lifted to fit the height")
      << QRect(0, 600, 400, 300) << size << QRect(400, 400, 600, 500);
  // Larger than the screen both ways: the size is cut to 1200 × 900 and the place is the origin.
  QTest::newRow("cut to the screen")
      << QRect(0, 0, 400, 300) << QSize(2000, 1200) << QRect(0, 0, 1200, 900);
}

// The available area is 1200 × 900 at the origin.
void FormBrickTest::PlacesBesideTheMainWindowWhereTheScreenHasRoom() {
  QFETCH(QRect, main);
  QFETCH(QSize, size);
  QFETCH(QRect, placed);
  QCOMPARE(BesideWindow(main, size, QRect(0, 0, 1200, 900)), placed);
}

namespace {

// The paper's view shows the whole paper without scrolling: at its own size where it has room,
// else scaled down as far as the room asks and no further, in its own proportions. Export writes
// the paper at its own size all the same.
void ShowsTheWholePaperAndExportsItAtItsOwnSize(TFormBrick& brick) {
  const PaperView& paper = *brick.Paper;
  const QSize own = paper.Picture().Size();
  const QRect shown = paper.ShownRect();
  const QWidget& viewport = *brick.PaperScroll->viewport();
  QVERIFY(!brick.PaperScroll->horizontalScrollBar()->isVisible());
  QVERIFY(!brick.PaperScroll->verticalScrollBar()->isVisible());
  QVERIFY2(viewport.rect().contains(shown.translated(paper.mapTo(&viewport, QPoint(0, 0)))),
           qPrintable(QStringLiteral("%1x%2 in %3x%4")
                          .arg(shown.width())
                          .arg(shown.height())
                          .arg(viewport.width())
                          .arg(viewport.height())));
  QVERIFY(paper.Scale() <= 1.0);
  QVERIFY(paper.Scale() == 1.0 || shown.width() >= viewport.width() - 1 ||
          shown.height() >= viewport.height() - 1);
  QVERIFY(std::abs(shown.width() * own.height() - shown.height() * own.width()) <=
          own.width() + own.height());
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("paper.png"));
  brick.ExportChosen(png, 0);
  const QImage exported(png);
  QCOMPARE(exported.size(), own);
  // The paper's far corner is in view: the same colour on screen as in the picture.
  const QImage onScreen = brick.Paper->grab().toImage();
  const QRgb farCorner = onScreen.pixel(
      (QPointF(shown.bottomRight() - QPoint(2, 2)) * onScreen.devicePixelRatio()).toPoint());
  const QRgb pictureCorner = exported.pixel(own.width() - 3, own.height() - 3);
  QVERIFY2(std::abs(qGray(farCorner) - qGray(pictureCorner)) < 16,
           qPrintable(QColor(farCorner).name() + QLatin1Char(' ') + QColor(pictureCorner).name()));
}

}  // namespace

// The test also runs on a screen of 1024 × 600, and on one of 1400 × 900 at scale 2: the window,
// its buttons and the paper's view fit into the free area, the view shows the whole paper, and the
// window opens at the size and place it had when it closed.
void FormBrickTest::OpensWithinTheScreensFreeArea() {
  QSettings(Settings().FileName(), QSettings::IniFormat).clear();
  QRect closedAt;
  {
    ProgramWindowsFixture windows;
    TFormBrick& brick = windows.brick;
    windows.form.show();
    QTest::mouseClick(windows.form.Brick1, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(&brick));
    const QRect free = brick.screen()->availableGeometry();
    QVERIFY2(free.contains(brick.frameGeometry()),
             qPrintable(QStringLiteral("%1x%2 on %3x%4")
                            .arg(brick.frameGeometry().width())
                            .arg(brick.frameGeometry().height())
                            .arg(free.width())
                            .arg(free.height())));
    for (const QWidget* part :
         {static_cast<QWidget*>(brick.ExportButton), static_cast<QWidget*>(brick.RunButton),
          static_cast<QWidget*>(brick.PaperScroll)}) {
      const QRect inWindow(part->mapTo(&brick, QPoint(0, 0)), part->size());
      QVERIFY2(brick.rect().contains(inWindow), qPrintable(part->objectName()));
    }
    ShowsTheWholePaperAndExportsItAtItsOwnSize(brick);
    brick.resize(brick.width() - 40, brick.height() - 30);
    QTRY_VERIFY(brick.width() > 0);
    closedAt = brick.geometry();
    brick.close();
    Settings settings;
    RememberWindows(settings, windows.windows);
  }
  ProgramWindowsFixture windows;
  RestoreWindows(Settings(), windows.windows);
  windows.form.show();
  QTest::mouseClick(windows.form.Brick1, Qt::LeftButton);
  QVERIFY(QTest::qWaitForWindowExposed(&windows.brick));
  QTRY_COMPARE(windows.brick.geometry().size(), closedAt.size());
}

// "paper" gains ".svg" with the SVG filter: the question names paper.svg, which stays on "&No";
// the dialog then starts from that name.
void FormBrickTest::ExportAsksBeforeReplacingByTheNameThePaperGets() {
  BrickWindowFixture f;
  QTemporaryDir dir;
  const QString paper = dir.filePath(QStringLiteral("paper.svg"));
  WriteBytes(paper, "old paper");
  auto* dialog = new ScriptedPictureDialog(f.journal);
  f.form.ExportDialog.reset(dialog);
  dialog->Answer(PictureAnswer{dir.filePath(QStringLiteral("paper")), 1});
  f.boxes.AnswerReplace(false);
  f.form.ExportButton->click();
  QCOMPARE(f.journal.entries.size(), 3);
  QCOMPARE(f.journal.entries[1],
           QStringLiteral("Confirm: %1 already exists.\nDo you want to replace it?").arg(paper));
  QCOMPARE(f.journal.entries[2], "picture from '" + paper + "'");
  QCOMPARE(ReadBytes(paper), QByteArray("old paper"));
}

// A file-size limit below the picture: the old file stays as it was, no other file is left.
void FormBrickTest::ExportBeyondAFileSizeLimitKeepsTheOldFile_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("PNG") << "paper.png";
  QTest::newRow("SVG") << "paper.svg";
}

void FormBrickTest::ExportBeyondAFileSizeLimitKeepsTheOldFile() {
  QFETCH(QString, name);
  BrickWindowFixture f;
  QTemporaryDir dir;
  const QString path = dir.filePath(name);
  // Written before the limit is lowered, so that it does not depend on the limit.
  WriteBytes(path, "old paper");
  rlimit limit{};
  QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
  // Only the soft limit goes down to 512 bytes. The hard limit stays, because a process without
  // privileges could not raise it again.
  const rlimit lowered{512, limit.rlim_max};
  // By default SIGXFSZ ends the process. When it is ignored, the write fails with an error
  // instead, and the export can report it.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  QCOMPARE(setrlimit(RLIMIT_FSIZE, &lowered), 0);
  // Limit and handler hold for the whole process, so both are put back before anything is checked:
  // a failing QCOMPARE returns at once and would leave them changed for the tests that follow.
  const QString error = ErrorOf([&] { f.form.ExportChosen(path, FilterOf(path)); });
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, handler);
  QCOMPARE(error,
           QStringLiteral("Cannot create file ") + path + QStringLiteral(": File too large"));
  QCOMPARE(ReadBytes(path), QByteArray("old paper"));
  // Hidden files are listed too, so a temporary file with a leading dot would be found.
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({name}));
}

}  // namespace zevo

QTEST_MAIN(zevo::FormBrickTest)
#include "FormBrickTest.moc"
