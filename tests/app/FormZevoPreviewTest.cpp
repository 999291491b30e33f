// SPDX-License-Identifier: GPL-3.0-or-later
// A long preview in the main window: the window's thread answers while it runs, its progress shows,
// "Test" or Esc stop it, and run to its end it draws what the preview draws in one go.
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <optional>

#include "ProgramWindowsFixture.h"
#include "app/AppTexts.h"
#include "app/FormZevo.h"
#include "app/Translated.h"
#include "brick/DefinitionKind.h"
#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/TextEditor.h"
#include "qtcanvas/QImageCanvas.h"
#include "simulator/VirtualBrick.h"
#include "workbench/Workbench.h"
#include "workbench/WorkbenchTexts.h"

namespace zevo {
namespace {

const QString kHundredTwentyFiveMillionMoves =
    QStringLiteral("REPEAT 0 [ REPEAT 0 [ REPEAT 0 [ FORWARD 1 ] ] ]\n*");

struct Drawn {
  QImage bitmap;
  QStringList errors;
};

// The same program's Test run drawn in one go, on an area of the given size.
Drawn DirectDrawing(const QString& program, QSize area) {
  TextEditor editor(program.toStdString());
  RecordingMessageBox messages;
  RecordingLogList log;
  QImageCanvas canvas;
  Workbench workbench(editor, messages, log, canvas);
  workbench.SetUpSurface({area.width(), area.height()});
  workbench.Button1Click();
  QStringList errors;
  for (const std::string& shown : messages.Shown()) {
    errors << QStringLiteral("Error: ") + QString::fromStdString(shown);
  }
  return {canvas.Image().copy(), errors};
}

// The longest time the window's thread left a 10 ms timer waiting during the given time.
qint64 LongestGap(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  qint64 last = 0;
  qint64 longest = 0;
  QTimer ticks;
  ticks.setInterval(10);
  QObject::connect(&ticks, &QTimer::timeout, [&] {
    longest = std::max(longest, clock.elapsed() - last);
    last = clock.elapsed();
  });
  ticks.start();
  QTest::qWait(milliseconds);
  return std::max(longest, clock.elapsed() - last);
}

}  // namespace

class FormZevoPreviewTest : public QObject {
  Q_OBJECT

 private slots:
  void WindowAnswersUntilStopped_data();
  void WindowAnswersUntilStopped();
  void StoppedDownloadSaysNothingWasSent();
  void ResizeDuringPreviewDrawsAtTheNewSize();
  void ResizeDrawsTheLastTestAgainAtTheNewSize_data();
  void ResizeDrawsTheLastTestAgainAtTheNewSize();
  void ResizeKeepsAStoppedDrawingUpToItsStop();
  void FinishedPreviewEqualsTheDirectOne_data();
  void FinishedPreviewEqualsTheDirectOne();
};

void FormZevoPreviewTest::WindowAnswersUntilStopped_data() {
  QTest::addColumn<bool>("byEscape");
  QTest::newRow("Test again") << false;
  QTest::newRow("Esc") << true;
}

void FormZevoPreviewTest::WindowAnswersUntilStopped() {
  QFETCH(bool, byEscape);
  ProgramWindowsFixture window;
  TFormZevo& form = window.form;
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  form.Memo1->setPlainText(kHundredTwentyFiveMillionMoves);
  QElapsedTimer click;
  click.start();
  form.Button1->click();
  QVERIFY(click.elapsed() < 1000);
  QVERIFY(form.Bench().Front().CommandCount() > 0);
  QVERIFY(const_cast<Workbench&>(form.Bench()).RunningPreview() != nullptr);
  // A frozen window would leave the timer waiting for the whole run (minutes); the bound leaves
  // room for a machine busy with other work.
  const qint64 gap = LongestGap(600);
  QVERIFY2(gap < 500, qPrintable(QStringLiteral("the window's thread waited %1 ms").arg(gap)));
  QVERIFY(form.PreviewProgress1->isVisible());
  QTRY_VERIFY(form.PreviewProgress1->value() > 0);
  // The editor takes typing meanwhile.
  QTest::keyClicks(form.Memo1, QStringLiteral("x"));
  QVERIFY(form.Modified);
  if (byEscape) {
    QTest::keyClick(form.Memo1, Qt::Key_Escape);
  } else {
    form.Button1->click();
  }
  QVERIFY(const_cast<Workbench&>(form.Bench()).RunningPreview() == nullptr);
  QVERIFY(!form.PreviewProgress1->isVisible());
  QVERIFY(window.journal.entries.isEmpty());
  // What was drawn stays: the grey line up from the start, cleared of the red start marker; nothing
  // is drawn after the stop.
  const QImage stopped = form.Drawing().copy();
  QCOMPARE(stopped.pixel(4, 300), QColor(128, 128, 128).rgb());
  QCOMPARE(stopped.pixel(8, form.Image1->height() - 4), QColor(Qt::white).rgb());
  QTest::qWait(100);
  QCOMPARE(form.Drawing(), stopped);
}

// The bar tells that the Download waits for the preview, and Esc ends both with a message box.
void FormZevoPreviewTest::StoppedDownloadSaysNothingWasSent() {
  ProgramWindowsFixture window;
  TFormZevo& form = window.form;
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  form.Memo1->setPlainText(kHundredTwentyFiveMillionMoves);
  form.Button2->click();
  QTRY_VERIFY(form.PreviewProgress1->isVisible());
  QCOMPARE(form.PreviewProgress1->format(), Translated(texts::kDownloadWaitsProgress));
  QVERIFY(window.journal.entries.isEmpty());
  QTest::keyClick(form.Memo1, Qt::Key_Escape);
  QVERIFY(const_cast<Workbench&>(form.Bench()).RunningPreview() == nullptr);
  QCOMPARE(window.journal.entries,
           QStringList{QStringLiteral("Error: ") + QString::fromUtf8(kDownloadNotSent.english)});
  // A Test after it shows the bar's own text again.
  form.Button1->click();
  QTRY_VERIFY(form.PreviewProgress1->isVisible());
  QCOMPARE(form.PreviewProgress1->format(), Translated(texts::kPreviewProgress));
  form.Button1->click();
  QCOMPARE(window.journal.entries.size(), 1);
}

// A resize while the preview runs starts it again on the new area: the grid and the drawing
// agree, and the end is the direct drawing at the new size; a waiting Download still goes out.
void FormZevoPreviewTest::ResizeDuringPreviewDrawsAtTheNewSize() {
  const QString program =
      QStringLiteral("PEN DOWN REPEAT 0 [ REPEAT 0 [ REPEAT 8 [ FORWARD 1 RIGHT 1 ] ] ] *");
  ProgramWindowsFixture window;
  TFormZevo& form = window.form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.PLOTTERprogram1->trigger();
  form.Memo1->setPlainText(program);
  form.Button2->click();
  const auto running = [&form] {
    return const_cast<Workbench&>(form.Bench()).RunningPreview() != nullptr;
  };
  if (!running()) QSKIP("two million moves ended within the click in this build");
  const QSize before = form.Image1->size();
  form.resize(form.width() - 150, form.height() - 120);
  QTRY_VERIFY(form.Image1->size() != before);
  QVERIFY(running());
  QVERIFY(const_cast<Workbench&>(form.Bench()).DownloadWaiting());
  QTRY_VERIFY_WITH_TIMEOUT(!running(), 600'000);
  const Drawn direct = DirectDrawing(program, form.Image1->size());
  QCOMPARE(form.Drawing(), direct.bitmap);
  QCOMPARE(window.journal.entries, direct.errors);
  const VirtualBrick& brick = form.Brick1Station().Brick();
  QTRY_VERIFY(brick.Memory().Code(brick.SelectedSlot(), DefinitionKind::Task, 1) != nullptr);
}

// After a Test, an enlarging or shrinking resize draws it again from its own command list, not
// from the text as it is now: the grid covers the whole new area, and the drawing is the one a
// Test at that size draws. No box, no log line.
void FormZevoPreviewTest::ResizeDrawsTheLastTestAgainAtTheNewSize_data() {
  QTest::addColumn<QSize>("by");
  QTest::newRow("larger") << QSize(300, 200);
  QTest::newRow("smaller") << QSize(-150, -120);
}

void FormZevoPreviewTest::ResizeDrawsTheLastTestAgainAtTheNewSize() {
  QFETCH(QSize, by);
  const QString program = QStringLiteral("PEN DOWN REPEAT 4 [ FORWARD 50 RIGHT 90 ] *");
  ProgramWindowsFixture window;
  TFormZevo& form = window.form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.Memo1->setPlainText(program);
  form.Button1->click();
  const int logLines = form.ListBox1->count();
  form.Memo1->setPlainText(QStringLiteral("FORWARD 10 *"));
  const QSize before = form.Image1->size();
  form.resize(form.size() + by);
  QTRY_VERIFY(form.Image1->size() != before);
  const auto running = [&form] {
    return const_cast<Workbench&>(form.Bench()).RunningPreview() != nullptr;
  };
  QTRY_VERIFY(!running());
  QCoreApplication::processEvents();
  const Drawn direct = DirectDrawing(program, form.Image1->size());
  QCOMPARE(form.Drawing(), direct.bitmap);
  QVERIFY(window.journal.entries.isEmpty());
  QCOMPARE(form.ListBox1->count(), logLines);
  // It stays through the repaints that follow.
  form.repaint();
  QCOMPARE(form.Drawing(), direct.bitmap);
}

// A stopped preview keeps its drawing through a resize, drawn again at the new size as far as it
// had come; back at the first size it is the stopped drawing again, pixel for pixel.
void FormZevoPreviewTest::ResizeKeepsAStoppedDrawingUpToItsStop() {
  ProgramWindowsFixture window;
  TFormZevo& form = window.form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.Memo1->setPlainText(
      QStringLiteral("PEN DOWN REPEAT 0 [ REPEAT 0 [ REPEAT 0 [ FORWARD 1 RIGHT 1 ] ] ] *"));
  form.Button1->click();
  const auto running = [&form] {
    return const_cast<Workbench&>(form.Bench()).RunningPreview() != nullptr;
  };
  QVERIFY(running());
  QTest::qWait(300);
  form.StopPreview();
  const QImage stopped = form.Drawing().copy();
  const QSize designed = form.size();
  form.resize(designed + QSize(200, 150));
  QTRY_VERIFY(form.Image1->size() != stopped.size());
  QTRY_VERIFY_WITH_TIMEOUT(!running(), 60'000);
  QCoreApplication::processEvents();
  const QImage larger = form.Drawing().copy();
  QVERIFY(larger != stopped);
  // Drawn again, not the empty grid of the new area.
  QVERIFY(larger != DirectDrawing(QStringLiteral("*"), form.Image1->size()).bitmap);
  form.resize(designed);
  QTRY_VERIFY_WITH_TIMEOUT(!running(), 60'000);
  QTRY_COMPARE(form.Drawing(), stopped);
  QVERIFY(window.journal.entries.isEmpty());
}

void FormZevoPreviewTest::FinishedPreviewEqualsTheDirectOne_data() {
  QTest::addColumn<QString>("program");
  QTest::newRow("125 million moves") << kHundredTwentyFiveMillionMoves;
  QTest::newRow("a spiral of half a million moves with markers")
      << QStringLiteral("PEN DOWN REPEAT 0 [ REPEAT 0 [ FORWARD 3 RIGHT 1 ] PEN GAMMA RIGHT 7 ] *");
  QTest::newRow("error 32 after a quarter of a million moves")
      << QStringLiteral("PEN DOWN REPEAT 0 [ REPEAT 0 [ FORWARD 2 RIGHT 3 ] ] REPEAT -1 [ ] *");
}

void FormZevoPreviewTest::FinishedPreviewEqualsTheDirectOne() {
  QFETCH(QString, program);
#if defined(__SANITIZE_ADDRESS__)
  if (program == kHundredTwentyFiveMillionMoves) {
    QSKIP("125 million moves take many minutes under AddressSanitizer; the dev build runs them");
  }
#endif
  ProgramWindowsFixture window;
  TFormZevo& form = window.form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.Memo1->setPlainText(program);
  form.Button1->click();
  const auto running = [&form] {
    return const_cast<Workbench&>(form.Bench()).RunningPreview() != nullptr;
  };
  // 125 million moves go on beside the event loop in any build; the shorter runs may end within
  // the click in an optimised one.
  if (program == kHundredTwentyFiveMillionMoves) QVERIFY(running());
  QTRY_VERIFY_WITH_TIMEOUT(!running(), 600'000);
  const Drawn direct = DirectDrawing(program, form.Image1->size());
  QCOMPARE(form.Drawing(), direct.bitmap);
  QCOMPARE(window.journal.entries, direct.errors);
}

}  // namespace zevo

QTEST_MAIN(zevo::FormZevoPreviewTest)
#include "FormZevoPreviewTest.moc"
