// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and the brick window with port 1 bound to `zevoc brick` on a pseudo-terminal:
// the window's thread answers throughout a transfer, the outcomes arrive in order, a second
// transfer and closing during one behave as the user is told, Brick1 and the Link page show the
// transfer and the device; the bindings are kept in the settings.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include "ProgramWindowsFixture.h"
#include "app/LinkPanel.h"
#include "app/QtMessageBoxes.h"
#include "app/Settings.h"
#include "brick/BrickMessages.h"
#include "device/PseudoTerminal.h"

#include <poll.h>
#include <unistd.h>

namespace zevo {
namespace {

constexpr int kInstallBlocks = 14;

// zevoc brick on a pseudo-terminal, its event lines gathered. It answers at once unless
// ZEVOC_BRICK_WIRE_TIME=real asks for the wire's pace (for the longest stall at 2400 baud), or the
// test does.
class ZevocBrick {
 public:
  explicit ZevocBrick(const QString& wireTime = qEnvironmentVariable("ZEVOC_BRICK_WIRE_TIME",
                                                                     "none")) {
    process_.start(QStringLiteral(ZEVOC_PATH),
                   {QStringLiteral("brick"), QStringLiteral("--wire-time"), wireTime});
    QVERIFY(process_.waitForStarted());
    QVERIFY(process_.waitForReadyRead(10000));
    const QString first = QString::fromUtf8(process_.readLine()).trimmed();
    QVERIFY2(first.startsWith(QStringLiteral("device ")), qPrintable(first));
    device_ = first.mid(7);
  }
  ~ZevocBrick() {
    process_.write("quit\n");
    if (!process_.waitForFinished(10000)) process_.kill();
  }
  const QString& Device() const { return device_; }
  // The brick's program ends, and its end of the pseudo-terminal closes: the tower's device goes.
  void Kill() {
    process_.kill();
    process_.waitForFinished();
  }
  // The lines it has written so far.
  QStringList Lines() {
    lines_ += QString::fromUtf8(process_.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    return lines_;
  }
  int TransferSounds() {
    return static_cast<int>(Lines().filter(QRegularExpression("^sound 3 ")).size());
  }

 private:
  QProcess process_;
  QString device_;
  QStringList lines_;
};

// Port 1 bound to the device and the other ports to nothing.
void BindPort1Only(LinkPanel& link, const QString& device) {
  for (int port = kFirstPort; port <= kLastPort; ++port) link.Bind(port, {});
  link.Bind(1, {PortBinding::Device, device.toStdString()});
}

// The program's windows, port 1 bound to the device and the other ports to nothing.
struct LinkedWindows : ProgramWindowsFixture {
  explicit LinkedWindows(const QString& device) {
    BindPort1Only(*brick.Link, device);
    form.show();
  }
  CompilingControl& Control() { return form.Brick1Station().Control(); }
  // The longest the window's thread went without handling its events, until the link is idle.
  qint64 LongestStallUntilSent(int timeoutMs) {
    QElapsedTimer since;
    QElapsedTimer overall;
    qint64 longest = 0;
    QTimer probe;
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout,
                     [&] { longest = std::max(longest, since.restart()); });
    since.start();
    overall.start();
    probe.start();
    while (Control().Busy() && overall.elapsed() < timeoutMs) QTest::qWait(5);
    return longest;
  }
};

}  // namespace

class FormZevoLinkTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QSettings(Settings().FileName(), QSettings::IniFormat).clear(); }
  void TheWindowAnswersThroughoutTheInstallAndEachBlockIsReportedInOrder();
  void ClosingDuringATransferAsksAndCancelsIt();
  void CancelIsAtHandWhileTheMainWindowIsBlockedAndTheLampTellsWhatArrived_data();
  void CancelIsAtHandWhileTheMainWindowIsBlockedAndTheLampTellsWhatArrived();
  void AfterPartsWereNotTakenTheLinkPageAndTheLampSaySo();
  void ClosingMidTransferEndsItPromptly_data();
  void ClosingMidTransferEndsItPromptly();
  void WhileTheBrickIsLookedForTheWindowAnswersAndCancelCallsTheSearchOff();
  void TheVirtualBricksExchangesAreLoggedToo();
  void TheLogShowsItsNewestLine();
  void BindingsAreKeptInTheSettings();
  void TheDevicesFoundAreListed();
};

void FormZevoLinkTest::TheWindowAnswersThroughoutTheInstallAndEachBlockIsReportedInOrder() {
  ZevocBrick peer;
  LinkedWindows windows(peer.Device());
  QElapsedTimer action;
  action.start();
  windows.form.PLOTTERprogram1->trigger();
  // The search found the brick on port 1 at once; the blocks go out afterwards.
  QVERIFY(action.elapsed() < 2000);
  QVERIFY(windows.Control().Busy());
  QTRY_VERIFY(windows.Control().Progress().messagesDone > 0);
  // The lamp follows the transfer on the window's next tick.
  const QString sending = QStringLiteral("Brick on port 1 (%1): sending block ").arg(peer.Device());
  QTRY_VERIFY2(windows.form.Brick1->toolTip().startsWith(sending),
               qPrintable(windows.form.Brick1->toolTip()));
  windows.brick.Link->Refresh();
  QVERIFY(windows.brick.Link->StateLabel->text().contains(QStringLiteral("sending block")));
  // The port's link stays while the transfer goes out over it.
  QVERIFY(!windows.brick.Link->PortBoxes[0]->isEnabled());
  windows.brick.Link->Bind(1, {});
  QCOMPARE(windows.form.Brick1Station().Ports().Binding(1).device, peer.Device().toStdString());
  // A second transfer waits until this one has gone; closing is asked about, and "No" keeps it.
  windows.form.Memo1->setPlainText(QStringLiteral("FORWARD 10 *"));
  windows.form.Button2->click();
  QCOMPARE(windows.journal.entries,
           QStringList{QStringLiteral("Error: ") + QString::fromUtf8(kStillSending.english)});
  windows.journal.entries.clear();
  QVERIFY(!windows.form.close());
  QCOMPARE(windows.journal.entries.size(), 1);
  QVERIFY(windows.journal.entries[0].startsWith(
      QStringLiteral("Confirm: A transfer to the brick is running (sending block ")));
  QVERIFY(windows.Control().Busy());
  const qint64 stall = windows.LongestStallUntilSent(300000);
  const TransferProgress sent = windows.Control().Progress();
  qInfo("install: %d messages, %d retries in %.1f s; longest stall of the window's thread: %lld ms",
        sent.messagesTotal, sent.retries, static_cast<double>(action.elapsed()) / 1000, stall);
  // Well below the time of one block on the wire plus its pause, under sanitizers and a busy
  // machine.
  QVERIFY2(stall < 400, qPrintable(QString::number(stall)));
  QVERIFY(!windows.Control().Busy());
  // The brick plays its sounds one after the other, in real time.
  QTRY_COMPARE_WITH_TIMEOUT(peer.TransferSounds(), kInstallBlocks, 60000);
  QCOMPARE(windows.journal.entries.size(), 1);
  QTRY_VERIFY(windows.form.Brick1->toolTip().startsWith(
      QStringLiteral("Brick on port 1 (%1): idle").arg(peer.Device())));
  // The download after it goes through.
  windows.form.Button2->click();
  QTRY_COMPARE_WITH_TIMEOUT(peer.TransferSounds(), kInstallBlocks + 1, 20000);
  QCOMPARE(windows.journal.entries.size(), 1);
  // The log holds every message and reply, and is saved as it shows.
  QTRY_VERIFY(!windows.Control().Busy());
  windows.brick.Link->Refresh();
  const QString shown = windows.brick.Link->LogView->toPlainText();
  QVERIFY(shown.contains(QRegularExpression(" sent +alive\\? +10\n")));
  QVERIFY(shown.contains(QRegularExpression(" echo +alive\\? +10\n")));
  QVERIFY(shown.contains(QRegularExpression(" reply +alive +EF\n")));
  QVERIFY(shown.contains(QRegularExpression(" sent +download block 1, 20 bytes +45 01 00 14 00 ")));
  QVERIFY(shown.contains(QRegularExpression(" reply +done +BA 00\n")));
  QTemporaryDir folder;
  const QString saved = folder.filePath(QStringLiteral("link.txt"));
  windows.brick.Link->SaveLog(saved);
  QFile file(saved);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(QString::fromUtf8(file.readAll()), shown + '\n');
}

void FormZevoLinkTest::ClosingDuringATransferAsksAndCancelsIt() {
  ZevocBrick peer;
  LinkedWindows windows(peer.Device());
  windows.form.PLOTTERprogram1->trigger();
  QTRY_VERIFY(windows.Control().Progress().messagesDone > 0);
  windows.boxes.AnswerCancelTransfer(true);
  QVERIFY(windows.form.close());
  // The transfer stops after the message on its way; nothing more reaches the brick, and no
  // report shows.
  QTRY_VERIFY(!windows.Control().Busy());
  QTest::qWait(500);
  QVERIFY(peer.TransferSounds() < kInstallBlocks);
  QCOMPARE(windows.journal.entries.size(), 1);
  QVERIFY(windows.journal.entries[0].startsWith(QStringLiteral("Confirm: ")));
}

void FormZevoLinkTest::CancelIsAtHandWhileTheMainWindowIsBlockedAndTheLampTellsWhatArrived_data() {
  // The window's name, or its class when it has none.
  QTest::addColumn<QString>("opened");
  // "Download" during the install opens the box that says it is still sending.
  QTest::newRow("message box") << QStringLiteral("QMessageBox");
  QTest::newRow("slot dialog") << QStringLiteral("FormSlot");
  QTest::newRow("open dialog") << QStringLiteral("OpenDialog1");
  QTest::newRow("picture dialog") << QStringLiteral("QFileDialog");
}

// The real boxes and dialogs, as the program shows them: while one of the main window's is open
// during an install, a click on the brick window's "Cancel transfer", as the window system
// delivers it, reaches it. Afterwards the Link page and Brick1's tooltip and description say that
// the transfer was cancelled and how many parts arrived.
void FormZevoLinkTest::CancelIsAtHandWhileTheMainWindowIsBlockedAndTheLampTellsWhatArrived() {
  QFETCH(QString, opened);
  ZevocBrick peer(QStringLiteral("real"));
  QtMessageBoxes boxes;
  ProgramWindows windows(boxes);
  boxes.ShowOver(windows.FormZevo);
  TFormZevo& form = windows.FormZevo;
  LinkPanel& link = *windows.FormBrick.Link;
  BindPort1Only(link, peer.Device());
  form.show();
  windows.FormBrick.Brick1Click();
  windows.FormBrick.Pages->setCurrentWidget(&link);
  QVERIFY(QTest::qWaitForWindowExposed(&windows.FormBrick));
  CompilingControl& control = form.Brick1Station().Control();
  form.PLOTTERprogram1->trigger();
  QTRY_VERIFY(control.Progress().messagesDone > 0);
  QString shown;
  bool cancelledWhileShown = false;
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (modal == nullptr) return;
    answer.stop();
    shown = modal->objectName().isEmpty() ? QString::fromLatin1(modal->metaObject()->className())
                                          : modal->objectName();
    link.Refresh();
    QTest::mouseClick(
        windows.FormBrick.windowHandle(), Qt::LeftButton, {},
        link.CancelButton->mapTo(&windows.FormBrick, link.CancelButton->rect().center()));
    cancelledWhileShown = control.Progress().cancelled;
    modal->reject();
  });
  answer.start();
  if (opened == QStringLiteral("QMessageBox")) {
    form.Memo1->setPlainText(QStringLiteral("FORWARD 10 *"));
    form.Button2->click();
  } else if (opened == QStringLiteral("QFileDialog")) {
    form.Image1Menu->SavePictureAction->trigger();
  } else {
    (opened == QStringLiteral("OpenDialog1") ? form.Open1 : form.Slot1)->trigger();
  }
  QCOMPARE(shown, opened);
  QVERIFY(cancelledWhileShown);
  QTRY_VERIFY(!control.Busy());
  const TransferPlan& plan = form.Bench().Transfer().Plan();
  QCOMPARE(plan.Total(), std::size_t{kInstallBlocks});
  const QString cancelled = QStringLiteral("cancelled: %1 of 14 parts arrived").arg(plan.Taken());
  link.Refresh();
  QCOMPARE(link.StateLabel->text(), QStringLiteral("Link: ") + cancelled);
  const QString tip = QStringLiteral("Brick on port 1 (%1): %2. Click to see the link.")
                          .arg(peer.Device(), cancelled);
  QTRY_COMPARE(form.Brick1->toolTip(), tip);
  QCOMPARE(form.Brick1->accessibleDescription(), tip);
}

// The tower's device goes away during an install: after its one report the Link page, its bar and
// Brick1's tooltip tell the parts the brick does not hold, where they said "brick found" at 100 %.
void FormZevoLinkTest::AfterPartsWereNotTakenTheLinkPageAndTheLampSaySo() {
  ZevocBrick peer(QStringLiteral("real"));
  LinkedWindows windows(peer.Device());
  windows.form.PLOTTERprogram1->trigger();
  QTRY_VERIFY(windows.Control().Progress().messagesDone > 0);
  peer.Kill();
  QTRY_COMPARE(windows.journal.entries.size(), 1);
  QVERIFY(!windows.Control().Busy());
  const TransferPlan& plan = windows.form.Bench().Transfer().Plan();
  QVERIFY(plan.Taken() < kInstallBlocks);
  const QString missing =
      QStringLiteral("%1 of 14 parts not taken").arg(kInstallBlocks - plan.Taken());
  LinkPanel& link = *windows.brick.Link;
  link.Refresh();
  QCOMPARE(link.StateLabel->text(), QStringLiteral("Link: ") + missing);
  QCOMPARE(link.Progress->maximum(), kInstallBlocks);
  QCOMPARE(link.Progress->value(), static_cast<int>(plan.Taken()));
  const QString tip = QStringLiteral("Brick on port 1 (%1): %2. Click to see the link.")
                          .arg(peer.Device(), missing);
  QTRY_COMPARE(windows.form.Brick1->toolTip(), tip);
  QCOMPARE(windows.form.Brick1->accessibleDescription(), tip);
}

void FormZevoLinkTest::ClosingMidTransferEndsItPromptly_data() {
  QTest::addColumn<bool>("searching");
  QTest::newRow("while the blocks go out") << false;
  // Port 1 leads to a device that nothing answers on, the brick is on port 2: the window closes
  // while port 1 is probed.
  QTest::newRow("while the brick is looked for") << true;
}

// Over `zevoc brick` at the wire's pace, the main window closes during an install: within half a
// second the link is idle, and nothing more goes out from the window that is now hidden.
void FormZevoLinkTest::ClosingMidTransferEndsItPromptly() {
  QFETCH(bool, searching);
  ZevocBrick peer(QStringLiteral("real"));
  const device::PseudoTerminal silent;
  LinkedWindows windows(peer.Device());
  if (searching) {
    windows.brick.Link->Bind(1, {PortBinding::Device, silent.DevicePath()});
    windows.brick.Link->Bind(2, {PortBinding::Device, peer.Device().toStdString()});
  }
  windows.boxes.AnswerCancelTransfer(true);
  QElapsedTimer sinceClose;
  const auto close = [&] {
    QVERIFY(windows.form.close());
    sinceClose.start();
  };
  if (searching) QTimer::singleShot(100, close);
  windows.form.PLOTTERprogram1->trigger();
  if (!searching) {
    QTRY_VERIFY(windows.Control().Progress().messagesDone > 0);
    close();
  }
  QVERIFY(sinceClose.isValid());
  while (windows.Control().Busy() && sinceClose.elapsed() < 5000) QTest::qWait(5);
  const qint64 ended = sinceClose.elapsed();
  qInfo("idle %lld ms after the close", ended);
  QVERIFY2(ended < 500, qPrintable(QString::number(ended)));
  QVERIFY(windows.form.isHidden());
  const std::size_t logged = windows.Control().Log().Text(LinkLog::LineText).size();
  QTest::qWait(1000);
  QCOMPARE(windows.Control().Log().Text(LinkLog::LineText).size(), logged);
  QVERIFY(!windows.Control().Busy());
  const TransferPlan& plan = windows.form.Bench().Transfer().Plan();
  QVERIFY(plan.Taken() < kInstallBlocks);
  // Found on port 2 after the close, the brick would have got the whole install.
  if (searching) QCOMPARE(plan.Total(), std::size_t{0});
}

// The bytes the tower's device has written to its far end so far.
std::size_t BytesArrived(const device::PseudoTerminal& terminal) {
  std::size_t arrived = 0;
  pollfd ready{terminal.Fd(), POLLIN, 0};
  std::array<char, 256> bytes{};
  while (poll(&ready, 1, 0) == 1 && (ready.revents & POLLIN) != 0) {
    const ssize_t got = read(terminal.Fd(), bytes.data(), bytes.size());
    if (got <= 0) break;
    arrived += static_cast<std::size_t>(got);
  }
  return arrived;
}

// Port 1 leads to a device that nothing answers on: during its probe the window goes on handling
// its events, Cancel transfer is at hand, and pressing it ends the Download's search at once with
// nothing sent after it and no box.
void FormZevoLinkTest::WhileTheBrickIsLookedForTheWindowAnswersAndCancelCallsTheSearchOff() {
  const device::PseudoTerminal silent;
  LinkedWindows windows(QString::fromStdString(silent.DevicePath()));
  windows.brick.show();
  windows.form.Memo1->setPlainText(QStringLiteral("FORWARD 10 *"));
  LinkPanel& link = *windows.brick.Link;
  QElapsedTimer sinceDownload;
  qint64 timerLate = -1;
  qint64 cancelled = -1;
  bool probing = false;
  bool cancelAtHand = false;
  QString stateWhileProbing;
  constexpr int kTimerDue = 300;
  QTimer::singleShot(kTimerDue, [&] {
    timerLate = sinceDownload.elapsed() - kTimerDue;
    probing = windows.Control().WaitingForAnswer();
    link.Refresh();
    stateWhileProbing = link.StateLabel->text();
    cancelAtHand = link.CancelButton->isEnabled();
    QTest::mouseClick(link.CancelButton, Qt::LeftButton);
    cancelled = sinceDownload.elapsed();
  });
  sinceDownload.start();
  windows.form.Button2->click();
  const qint64 returned = sinceDownload.elapsed();
  qInfo("timer %lld ms late during the probe; the Download returned %lld ms after the cancel",
        timerLate, returned - cancelled);
  QVERIFY(timerLate >= 0);
  QVERIFY2(timerLate < 200, qPrintable(QString::number(timerLate)));
  QVERIFY(probing);
  QCOMPARE(stateWhileProbing, QStringLiteral("Link: looking for the brick on port 1"));
  QVERIFY(cancelAtHand);
  QVERIFY2(returned - cancelled < 500, qPrintable(QString::number(returned - cancelled)));
  QVERIFY(!windows.Control().Busy());
  QCOMPARE(windows.journal.entries, QStringList());
  QCOMPARE(windows.form.Bench().Transfer().Plan().Total(), std::size_t{0});
  link.Refresh();
  QCOMPARE(link.StateLabel->text(), QStringLiteral("Link: search for the brick called off"));
  QVERIFY(!link.CancelButton->isEnabled());
  // What went out before the cancel is read off; nothing comes after it.
  BytesArrived(silent);
  QTest::qWait(1000);
  QCOMPARE(BytesArrived(silent), std::size_t{0});
}

void FormZevoLinkTest::TheVirtualBricksExchangesAreLoggedToo() {
  ProgramWindowsFixture windows;
  TFormZevo& form = windows.form;
  TFormBrick& brick = windows.brick;
  form.PLOTTERprogram1->trigger();
  // In-process, every message has gone once the action returns.
  QVERIFY(!form.Brick1Station().Control().Busy());
  brick.Link->Refresh();
  // The brick found told its versions.
  QCOMPARE(brick.Link->VersionsLabel->text(), QStringLiteral("Brick: ROM 3.1, firmware 3.9"));
  const QString shown = brick.Link->LogView->toPlainText();
  QVERIFY(shown.contains(QRegularExpression(" sent +select program slot 0 +91 00\n")));
  QVERIFY(shown.contains(QRegularExpression(" reply +done +BA 00\n")));
  QVERIFY(!shown.contains(QStringLiteral(" echo ")));
}

// Lines added while the Link page is out of sight, and then in sight: the newest is in view each
// time, and a log scrolled back by the user stays where it was.
void FormZevoLinkTest::TheLogShowsItsNewestLine() {
  ProgramWindowsFixture windows;
  TFormBrick& brick = windows.brick;
  QPlainTextEdit& log = *brick.Link->LogView;
  const auto newestInView = [&] {
    const QTextBlock last = log.document()->lastBlock();
    const QTextCursor at(last);
    return log.viewport()->rect().contains(log.cursorRect(at).bottomLeft());
  };
  windows.form.PLOTTERprogram1->trigger();
  brick.Link->Refresh();
  // Narrow enough for the longest lines to need the log's horizontal scroll bar.
  brick.resize(520, 600);
  brick.show();
  brick.Pages->setCurrentWidget(brick.Link);
  QVERIFY(QTest::qWaitForWindowExposed(&brick));
  QTRY_VERIFY(newestInView());
  for (int i = 0; i < 12; ++i) {
    windows.form.PLOTTERprogram1->trigger();
    brick.Link->Refresh();
  }
  QTRY_VERIFY(newestInView());
  log.verticalScrollBar()->setValue(0);
  windows.form.PLOTTERprogram1->trigger();
  brick.Link->Refresh();
  QCOMPARE(log.verticalScrollBar()->value(), 0);
}

void FormZevoLinkTest::BindingsAreKeptInTheSettings() {
  {
    LinkedWindows windows(QStringLiteral("/dev/ttyUSB7"));
    LinkPanel& panel = *windows.brick.Link;
    panel.AskDevice = [] { return QStringLiteral(" /dev/usb/tower0 "); };
    QComboBox* box3 = panel.PortBoxes[2];
    box3->activated(box3->count() - 1);  // "other device…"
    QComboBox* box4 = panel.PortBoxes[3];
    box4->activated(box4->findText(QStringLiteral("virtual brick")));
    QCOMPARE(box3->currentText(), QStringLiteral("/dev/usb/tower0"));
    QCOMPARE(panel.PortBoxes[0]->currentText(), QStringLiteral("/dev/ttyUSB7"));
  }
  const ProgramWindowsFixture kept;
  const PortLinks& ports = kept.form.Brick1Station().Ports();
  QCOMPARE(ports.Binding(1), (PortBinding{PortBinding::Device, "/dev/ttyUSB7"}));
  QCOMPARE(ports.Binding(2), PortBinding{});
  QCOMPARE(ports.Binding(3), (PortBinding{PortBinding::Device, "/dev/usb/tower0"}));
  QCOMPARE(ports.Binding(4), (PortBinding{PortBinding::Virtual, {}}));
  // Without settings, port 1 is the virtual brick.
  init();
  const ProgramWindowsFixture fresh;
  QCOMPARE(fresh.form.Brick1Station().Ports().Binding(1), (PortBinding{PortBinding::Virtual, {}}));
  QCOMPARE(fresh.form.Brick1Station().Ports().Binding(2), PortBinding{});
}

void FormZevoLinkTest::TheDevicesFoundAreListed() {
  QTemporaryDir dev;
  for (const char* name : {"ttyS0", "ttyUSB0", "ttyACM1", "null", "tty0", "usb/tower0"}) {
    QDir(dev.path()).mkpath(QStringLiteral("usb"));
    QFile file(dev.filePath(QString::fromLatin1(name)));
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  QCOMPARE(TowerDevices(dev.path()),
           (QStringList{dev.filePath("ttyACM1"), dev.filePath("ttyS0"), dev.filePath("ttyUSB0"),
                        dev.filePath("usb/tower0")}));
}

}  // namespace zevo

QTEST_MAIN(zevo::FormZevoLinkTest)
#include "FormZevoLinkTest.moc"
