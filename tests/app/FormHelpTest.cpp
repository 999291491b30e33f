// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: HELP1.txt reloaded on every activation, and a missing file reported once.
#include "app/FormHelp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include "BuildInfo.h"
#include "FileBytes.h"
#include "ScriptedDialogs.h"
#include "app/DesignScale.h"

namespace zevo {
namespace {

// Drives a real TFormHelp against help files written into three places: the current directory, the
// program's directory and the data folder. The helper delivers a synthetic WindowActivate event
// synchronously, so the window has handled it by the time the next check runs. init() moves every
// test into a temporary directory without a HELP1.txt, and cleanup() clears the places outside
// that directory. Reports go through ScriptedMessageBoxes into a DialogJournal, whose entries the
// tests count.
void Activate(QWidget& window) {
  QEvent activation(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&window, &activation);
}

}  // namespace

class FormHelpTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void IsTheDesignedWindow();
  void EveryActivationReloadsTheFile();
  void ActivationKeepsTheReadersPlace();
  void ReportsAnUnreadableFileOncePerShow();
  void LooksHereThenBesideTheProgramThenInTheDataFolder();
  void ThePlacesHelpInTheLocalesLanguageComesFirst();

 private:
  QString Here() const { return QDir::current().filePath(QStringLiteral("HELP1.txt")); }
  QString Beside(const QString& name = QStringLiteral("HELP1.txt")) const {
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
  }
  // Where an installation keeps it, relative to the program.
  QString Installed() const {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QString::fromLatin1(build_info::kDataFolderFromPrograms) +
                  QStringLiteral("/HELP1.txt"));
  }
  // One directory serves all the tests of the run, so a file written by one test is still there
  // for the next unless it is removed.
  QTemporaryDir dir_;
  QString startDir_;
};

void FormHelpTest::init() {
  QVERIFY(dir_.isValid());
  startDir_ = QDir::currentPath();
  QVERIFY(QDir::setCurrent(dir_.path()));
  // A HELP1.txt left by the previous test would be found first and hide the other places.
  QFile::remove(Here());
  // Tests that expect a missing file, or the one in the data folder, would find this one instead,
  // so its presence stops the test here.
  QVERIFY(!QFile::exists(Beside()));
}

void FormHelpTest::cleanup() {
  QFile::remove(Beside());
  QFile::remove(Beside(QStringLiteral("HELP1_de.txt")));
  QFile::remove(Installed());
  // The working directory belongs to the whole process, so it goes back to where init() found it.
  QDir::setCurrent(startDir_);
}

void FormHelpTest::IsTheDesignedWindow() {
  DialogJournal journal;
  ScriptedMessageBoxes boxes(journal);
  TFormHelp help(boxes);
  QCOMPARE(help.windowTitle(), QStringLiteral("ZEVO-Hilfe ") + build_info::kVersion +
                                   ", free software under the GNU GPL, version 3 or later");
  QVERIFY(!help.isVisible());
  QVERIFY(!help.testAttribute(Qt::WA_QuitOnClose));
  QVERIFY(!help.Memo1->isReadOnly());
  QCOMPARE(help.Memo1->font().pixelSize(), DesignScale::OfPrimaryScreen().Pixels(20));
  QCOMPARE(help.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  // Differing limits mean that the user can resize the window.
  QVERIFY(help.minimumSize() != help.maximumSize());
  help.ShowHelp();
  QVERIFY(QTest::qWaitForWindowExposed(&help));
  const DesignScale scale = DesignScale::OfPrimaryScreen();
  // The frame, not the client area, has the designed size, so this is compared only once the
  // window is on screen.
  QCOMPARE(help.frameGeometry(), scale.Rect(200, 108, 435, 300));
}

void FormHelpTest::EveryActivationReloadsTheFile() {
  // Mixed line ends on purpose: CRLF and LF must both become one line break, and the last one must
  // be kept.
  WriteBytes(Here(), "Words\r\nFORWARD n\n");
  DialogJournal journal;
  ScriptedMessageBoxes boxes(journal);
  TFormHelp help(boxes);
  help.ShowHelp();
  // The real activation has to be over before the memo is edited, or a late one could reload the
  // file over the edit.
  QVERIFY(QTest::qWaitForWindowActive(&help));
  QCOMPARE(help.Memo1->toPlainText(), QStringLiteral("Words\nFORWARD n\n"));
  // Edits are discarded and a changed file shows at the next activation.
  help.Memo1->setPlainText(QStringLiteral("edited"));
  WriteBytes(Here(), "Changed");
  Activate(help);
  QCOMPARE(help.Memo1->toPlainText(), QStringLiteral("Changed"));
  QVERIFY(journal.entries.isEmpty());
}

void FormHelpTest::ActivationKeepsTheReadersPlace() {
  QByteArray text;
  for (int line = 1; line <= 200; ++line) text += "Line " + QByteArray::number(line) + "\r\n";
  WriteBytes(Here(), text);
  DialogJournal journal;
  ScriptedMessageBoxes boxes(journal);
  TFormHelp help(boxes);
  help.ShowHelp();
  QVERIFY(QTest::qWaitForWindowActive(&help));
  QScrollBar& scrollBar = *help.Memo1->verticalScrollBar();
  // With a shorter range setValue(100) would be clamped, and the comparison below would fail for
  // the wrong reason.
  QVERIFY(scrollBar.maximum() > 100);
  scrollBar.setValue(100);
  Activate(help);
  QCOMPARE(scrollBar.value(), 100);
  QCOMPARE(help.Memo1->cursorForPosition(QPoint(1, 1)).block().text(), QStringLiteral("Line 101"));
}

void FormHelpTest::ReportsAnUnreadableFileOncePerShow() {
  DialogJournal journal;
  ScriptedMessageBoxes boxes(journal);
  TFormHelp help(boxes);
  // Stands in for earlier contents, which a failed load must leave alone.
  help.Memo1->setPlainText(QStringLiteral("as it was"));
  const QStringList once{QStringLiteral("ZEVO: Cannot open file HELP1.txt")};
  help.ShowHelp();
  QVERIFY(QTest::qWaitForWindowActive(&help));
  // Closing the report activates the window again: that must not report again.
  Activate(help);
  Activate(help);
  QCOMPARE(journal.entries, once);
  QCOMPARE(help.Memo1->toPlainText(), QStringLiteral("as it was"));
  // Asking for help again reports again, once.
  help.ShowHelp();
  // ShowHelp() allows one more report; however many activations follow it, the journal grows from
  // one entry to two.
  Activate(help);
  Activate(help);
  QCOMPARE(journal.entries, once + once);
  // After a successful load, a file gone again is reported again.
  WriteBytes(Here(), "back");
  Activate(help);
  QCOMPARE(help.Memo1->toPlainText(), QStringLiteral("back"));
  QFile::remove(Here());
  // No ShowHelp() comes before this: the successful load alone allows the third report, and the
  // second activation adds nothing.
  Activate(help);
  Activate(help);
  QCOMPARE(journal.entries, once + once + once);
}

void FormHelpTest::LooksHereThenBesideTheProgramThenInTheDataFolder() {
  QVERIFY(QDir().mkpath(QFileInfo(Installed()).path()));
  WriteBytes(Installed(), "installed");
  DialogJournal journal;
  ScriptedMessageBoxes boxes(journal);
  TFormHelp help(boxes);
  // The window is never shown in this test; the event alone makes it load. The places are filled
  // from the last to the first, so each new file must take over from the one loaded before.
  Activate(help);
  QCOMPARE(help.Memo1->toPlainText(), QStringLiteral("installed"));
  WriteBytes(Beside(), "beside");
  Activate(help);
  QCOMPARE(help.Memo1->toPlainText(), QStringLiteral("beside"));
  WriteBytes(Here(), "here");
  Activate(help);
  QCOMPARE(help.Memo1->toPlainText(), QStringLiteral("here"));
}

// A teacher's own HELP1.txt in the current directory still wins over the German one beside the
// program; in one place, German comes before English, and other languages read English.
void FormHelpTest::ThePlacesHelpInTheLocalesLanguageComesFirst() {
  // Explicit locales keep the result independent of the language of the machine running the test.
  const QLocale german(QLocale::German, QLocale::Germany);
  const QLocale french(QLocale::French, QLocale::France);
  WriteBytes(Beside(), "beside");
  WriteBytes(Beside(QStringLiteral("HELP1_de.txt")), "daneben");
  QCOMPARE(HelpFilePath(german), Beside(QStringLiteral("HELP1_de.txt")));
  QCOMPARE(HelpFilePath(french), Beside());
  WriteBytes(Here(), "here");
  // For the current directory the bare file name comes back, whereas beside the program it is a
  // full path.
  QCOMPARE(HelpFilePath(german), QStringLiteral("HELP1.txt"));
  // The relative name lands in the temporary directory because init() made it the current one. The
  // name with language and country is then preferred for German, while French still gets
  // HELP1.txt.
  WriteBytes(QStringLiteral("HELP1_de_DE.txt"), "hier");
  QCOMPARE(HelpFilePath(german), QStringLiteral("HELP1_de_DE.txt"));
  QCOMPARE(HelpFilePath(french), QStringLiteral("HELP1.txt"));
}

}  // namespace zevo

QTEST_MAIN(zevo::FormHelpTest)
#include "FormHelpTest.moc"
