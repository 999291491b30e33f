// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of zevo's command line: a FILE to open, --help and --version without a window, and what
// is refused.
#include "app/ProgramArguments.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "ProgramWindowsFixture.h"
#include "app/OpenAtStart.h"

namespace zevo {
namespace {

// Checks the command line in two stages: what ParseProgramArguments makes of the words, and what
// OpenAtStart does with the file name found. Parsing gives either a file or an exit status, or
// neither when there are no words; Parse() supplies the program's name, which comes first in every
// argument list. The later tests use real windows and files in a temporary folder. There the
// opening is put off until the event loop runs, so they wait with QTRY_COMPARE before they look at
// the result.
ProgramArguments Parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "zevo");
  return ParseProgramArguments(static_cast<int>(arguments.size()), arguments.data());
}

}  // namespace

class ProgramArgumentsTest : public QObject {
  Q_OBJECT

 private slots:
  void OpensTheFileGiven();
  void LeavesQtsOwnOptionsToQt_data();
  void LeavesQtsOwnOptionsToQt();
  void EndsWithoutAWindowForHelpVersionAndMistakes();
  void TheFileOpensOnceTheLoopRuns();
  void ARelativeNameIsCaptionedAndSavedByItsFullPath();
};

void ProgramArgumentsTest::OpensTheFileGiven() {
  QCOMPARE(Parse({}).file, std::nullopt);
  // No exit status means that the program goes on to show its window.
  QCOMPARE(Parse({}).exitStatus, std::nullopt);
  QCOMPARE(Parse({"square.ZVO"}).file, std::optional<std::string>("square.ZVO"));
  // "--" ends the options, so a name that begins with a dash can still be given.
  QCOMPARE(Parse({"--", "-odd name.ZVO"}).file, std::optional<std::string>("-odd name.ZVO"));
}

void ProgramArgumentsTest::LeavesQtsOwnOptionsToQt_data() {
  QTest::addColumn<QStringList>("words");
  // "Fusion" belongs to the option before it and must not be taken for the file, nor count as a
  // second one.
  QTest::newRow("-style Fusion") << QStringList{"-style", "Fusion", "square.ZVO"};
  QTest::newRow("after the file") << QStringList{"square.ZVO", "-platform", "offscreen"};
  QTest::newRow("two dashes") << QStringList{"--style", "Fusion", "square.ZVO"};
  QTest::newRow("joined value") << QStringList{"-style=Fusion", "square.ZVO"};
  // These options take no value: if "-reverse" took the next word as one, the file would be lost.
  QTest::newRow("flags") << QStringList{"-reverse", "square.ZVO", "-widgetcount"};
  QTest::newRow("a title") << QStringList{"-qwindowtitle", "pupil 1", "-qwindowgeometry", "600x400",
                                          "square.ZVO"};
}

void ProgramArgumentsTest::LeavesQtsOwnOptionsToQt() {
  QFETCH(QStringList, words);
  // All the bytes are stored before any pointer is taken, since arguments holds bare pointers into
  // them that must stay valid until Parse() returns.
  std::vector<QByteArray> bytes;
  for (const QString& word : words) bytes.push_back(word.toUtf8());
  std::vector<const char*> arguments;
  for (const QByteArray& word : bytes) arguments.push_back(word.constData());
  const ProgramArguments parsed = Parse(arguments);
  QCOMPARE(parsed.exitStatus, std::nullopt);
  QCOMPARE(parsed.file, std::optional<std::string>("square.ZVO"));
  // After "--" every word is the file's.
  QCOMPARE(Parse({"--", "-style"}).file, std::optional<std::string>("-style"));
}

void ProgramArgumentsTest::EndsWithoutAWindowForHelpVersionAndMistakes() {
  QCOMPARE(Parse({"--help"}).exitStatus, std::optional<int>(0));
  // Help wins over a file given with it.
  QCOMPARE(Parse({"-h", "square.ZVO"}).exitStatus, std::optional<int>(0));
  QCOMPARE(Parse({"--version"}).exitStatus, std::optional<int>(0));
  QCOMPARE(Parse({"-V"}).exitStatus, std::optional<int>(0));
  // -v is the GNU verbose flag, which zevo has not.
  QCOMPARE(Parse({"-v"}).exitStatus, std::optional<int>(2));
  QCOMPARE(Parse({"--geometry"}).exitStatus, std::optional<int>(2));
  // The option stands last, so its value is missing.
  QCOMPARE(Parse({"square.ZVO", "-style"}).exitStatus, std::optional<int>(2));
  // An option must match by its whole name: "-stylish" only begins like "-style".
  QCOMPARE(Parse({"-stylish", "square.ZVO"}).exitStatus, std::optional<int>(2));
  QCOMPARE(Parse({"a.ZVO", "b.ZVO"}).exitStatus, std::optional<int>(2));
}

// The name of the command line is gone by the time the loop runs; the window opens the file all the
// same.
void ProgramArgumentsTest::TheFileOpensOnceTheLoopRuns() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("square.ZVO"));
  WriteBytes(path, "FORWARD 10\r\n*");
  ProgramWindowsFixture windows;
  TFormZevo& window = windows.form;
  DialogJournal& journal = windows.journal;
  ScriptedMessageBoxes& boxes = windows.boxes;
  OpenAtStart(window, boxes, std::string(QFile::encodeName(path).constData()));
  // Still empty, because OpenAtStart returns before the file is read. The next line runs the event
  // loop until the text arrives, with the file's CR LF as a single line break.
  QCOMPARE(window.Memo1->toPlainText(), QString());
  QTRY_COMPARE(window.Memo1->toPlainText(), QStringLiteral("FORWARD 10\n*"));
  QCOMPARE(window.windowTitle(), QStringLiteral("ZEVO ") + path);
  // Filling the memo from a file does not count as a change by the user.
  QVERIFY(!window.Modified);
  OpenAtStart(window, boxes,
              std::string(QFile::encodeName(dir.filePath(QStringLiteral("none.ZVO")))));
  // Exactly one entry also shows that opening the first file reported nothing.
  QTRY_COMPARE(journal.entries.size(), 1);
  QVERIFY2(journal.entries.front().contains(QStringLiteral("none.ZVO")),
           qPrintable(journal.entries.front()));
}

// As after "Open", the caption names the full path, and "Save" writes there even once the current
// folder has changed.
void ProgramArgumentsTest::ARelativeNameIsCaptionedAndSavedByItsFullPath() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("square.ZVO"));
  WriteBytes(path, "FORWARD 10\r\n*");
  const QString before = QDir::currentPath();
  // The bare name "square.ZVO" is found only while this is the current folder.
  QVERIFY(QDir::setCurrent(dir.path()));
  ProgramWindowsFixture windows;
  TFormZevo& window = windows.form;
  OpenAtStart(window, windows.boxes, "square.ZVO");
  QTRY_COMPARE(window.Memo1->toPlainText(), QStringLiteral("FORWARD 10\n*"));
  // Goes back only after the file has opened. From here on, a caption or a save that used the bare
  // name would refer to the folder in before, not to path.
  QVERIFY(QDir::setCurrent(before));
  QCOMPARE(window.windowTitle(), QStringLiteral("ZEVO ") + path);
  window.Memo1->setPlainText(QStringLiteral("FORWARD 20\n*"));
  window.Save1Click();
  // Saving writes the memo's line break as CR LF again.
  QCOMPARE(ReadBytes(path), QByteArray("FORWARD 20\r\n*"));
  // "Save" already knows its file, so no dialog or message appeared.
  QVERIFY(windows.journal.entries.isEmpty());
}

}  // namespace zevo

QTEST_MAIN(zevo::ProgramArgumentsTest)
#include "ProgramArgumentsTest.moc"
