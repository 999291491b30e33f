// SPDX-License-Identifier: GPL-3.0-or-later
// Program documents on disk, byte for byte, and the errors of reading and writing them.
#include "app/ProgramFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "ErrorText.h"
#include "FileBytes.h"
#include "FullDeviceNode.h"
#include "host/ActionError.h"
#include "language/ProgramFileLimit.h"

namespace zevo {
namespace {

// Checks how program files are read and written, using real files in a temporary folder.
// WriteBytes and ReadBytes handle the raw bytes, so each test compares one side of ReadProgramFile
// or WriteProgramFile with bytes that did not pass through it. Failures are compared as message
// text, which ErrorOf returns. A slot ending in _data supplies the rows for the slot of the same
// name. The folder belongs to the one test object, so files stay from test to test and are kept
// apart by name. Bytes takes an explicit length because a NUL inside the literal would otherwise
// end the array.
QByteArray Bytes(const char* text, int size) {
  return QByteArray(text, size);
}

}  // namespace

class ProgramFileTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls init before each test function and each data row; if it fails, that test is not
  // run, so no test works on a folder that could not be created.
  void init() { QVERIFY(dir_.isValid()); }
  void ReadsLineBreaksAndStopsAtNul_data();
  void ReadsLineBreaksAndStopsAtNul();
  void WritesCrLfAndNothingAfterTheLastLine_data();
  void WritesCrLfAndNothingAfterTheLastLine();
  void CrLfFilesRoundTripByteForByte();
  void ReportsFilesThatCannotBeOpenedOrCreated();
  void RefusesUnstorableCharactersAndKeepsTheOldFile();
  void ReadsNoMoreThanTheLargestProgramFile();
  void SavesAUtf8FileInTheCodePage();

 private:
  // Only builds the name and creates nothing, which is why the tests can also use it for files
  // that must be missing.
  QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir_;
};

void ProgramFileTest::ReadsLineBreaksAndStopsAtNul_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("text");
  QTest::newRow("CR LF") << Bytes("PEN DOWN\r\nFORWARD 10\r\n*", 24)
                         << QStringLiteral("PEN DOWN\nFORWARD 10\n*");
  QTest::newRow("lone LF") << Bytes("A\nB\n\nC", 6) << QStringLiteral("A\nB\n\nC");
  QTest::newRow("lone CR") << Bytes("A\rB\r", 4) << QStringLiteral("A\nB\n");
  // Only a CR directly followed by an LF counts as one break. In the reversed pair each byte ends
  // a line, which gives the empty line between A and B.
  QTest::newRow("LF CR is two breaks") << Bytes("A\n\rB", 4) << QStringLiteral("A\n\nB");
  QTest::newRow("mixed") << Bytes("A\r\nB\rC\nD", 8) << QStringLiteral("A\nB\nC\nD");
  QTest::newRow("NUL ends the text")
      << Bytes("FORWARD 10\0RIGHT 90\r\n*", 23) << QStringLiteral("FORWARD 10");
  QTest::newRow("NUL first") << Bytes("\0abc", 4) << QString();
  // Windows-1252 assigns no character to these five bytes; each becomes the control character of
  // the same value, so 0x81 gives U+0081. None of them can start a UTF-8 sequence, so the text is
  // not taken for UTF-8.
  QTest::newRow("undefined bytes")
      << Bytes("\x81\x8D\x8F\x90\x9D", 5) << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
  QTest::newRow("high bytes") << Bytes("\x80 \xA0 \xE4\xF6\xFC \xFF", 10)
                              << QStringLiteral("\u20AC \u00A0 \u00E4\u00F6\u00FC \u00FF");
  QTest::newRow("empty") << QByteArray() << QString();
  // Files from editors that write UTF-8.
  QTest::newRow("UTF-8 with the byte-order mark")
      << Bytes("\xEF\xBB\xBFPEN DOWN\r\n*", 14) << QStringLiteral("PEN DOWN\n*");
  QTest::newRow("UTF-8 umlauts") << Bytes("/ Gr\xC3\xBC\xC3\x9F\xC3\xA9\n*", 12)
                                 << QStringLiteral("/ Gr\u00FC\u00DF\u00E9\n*");
  // Reading is not limited to the code page: the arrow and the emoji arrive intact. Only writing
  // such a character is refused.
  QTest::newRow("UTF-8 beyond the code page")
      << Bytes("/ \xE2\x86\x92 \xF0\x9F\x98\x80", 10) << QString::fromUcs4(U"/ \u2192 \U0001F600");
  QTest::newRow("the mark alone") << Bytes("\xEF\xBB\xBF", 3) << QString();
  // Not UTF-8: a Windows-1252 file whose umlauts stand alone, and one that only looks like a mark.
  QTest::newRow("code page umlaut before ASCII")
      << Bytes("\xFC\xE4 ok", 5) << QStringLiteral("\u00FC\u00E4 ok");
  // EF BB announces a three-byte sequence, but a space follows, so this is not valid UTF-8 and
  // each byte is decoded by itself: U+00EF, U+00BB.
  QTest::newRow("code page bytes of the mark's look")
      << Bytes("\xEF\xBB x", 4) << QStringLiteral("\u00EF\u00BB x");
}

void ProgramFileTest::ReadsLineBreaksAndStopsAtNul() {
  QFETCH(QByteArray, bytes);
  WriteBytes(Path("read.ZVO"), bytes);
  QTEST(ReadProgramFile(Path("read.ZVO")), "text");
}

void ProgramFileTest::WritesCrLfAndNothingAfterTheLastLine_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("lines") << QStringLiteral("A\nB") << Bytes("A\r\nB", 4);
  QTest::newRow("ends with a break") << QStringLiteral("A\n") << Bytes("A\r\n", 3);
  QTest::newRow("empty lines") << QStringLiteral("\n\n") << Bytes("\r\n\r\n", 4);
  QTest::newRow("empty") << QString() << QByteArray();
  // The reverse of the reading table: the euro sign goes back to 0x80, and U+0081 to the byte 0x81
  // that Windows-1252 leaves undefined.
  QTest::newRow("code page") << QStringLiteral("\u20AC\u00A0\u0081\u00FF")
                             << Bytes("\x80\xA0\x81\xFF", 4);
}

void ProgramFileTest::WritesCrLfAndNothingAfterTheLastLine() {
  QFETCH(QString, text);
  WriteProgramFile(Path("write.ZVO"), text);
  QTEST(ReadBytes(Path("write.ZVO")), "bytes");
}

void ProgramFileTest::CrLfFilesRoundTripByteForByte() {
  QByteArray all;
  // Starts at 1 because a NUL would end the text. Single CR and LF bytes are left out because they
  // would come back as CR LF. Since 0x80 follows 0x7F directly, the bytes are not valid UTF-8 and
  // are read by the code page.
  for (int byte = 1; byte < 256; ++byte) {
    if (byte != '\r' && byte != '\n') all.append(static_cast<char>(byte));
    // Puts a break after bytes 37, 74, 111, 148, 185 and 222, so the round trip covers several
    // lines.
    if (byte % 37 == 0) all.append("\r\n");
  }
  all.append("\r\n");
  WriteBytes(Path("all.ZVO"), all);
  WriteProgramFile(Path("again.ZVO"), ReadProgramFile(Path("all.ZVO")));
  QCOMPARE(ReadBytes(Path("again.ZVO")), all);
}

void ProgramFileTest::ReportsFilesThatCannotBeOpenedOrCreated() {
  const QString missing = Path("missing.ZVO");
  QCOMPARE(ErrorOf([&] { ReadProgramFile(missing); }),
           QStringLiteral("Cannot open file ") + missing);
  const QString noFolder = Path("no/such/folder/a.ZVO");
  QCOMPARE(ErrorOf([&] { WriteProgramFile(noFolder, QStringLiteral("A")); }),
           QStringLiteral("Cannot create file ") + noFolder);
  // A folder exists but cannot be read as a file; it gives the same message as a missing one.
  QCOMPARE(ErrorOf([&] { ReadProgramFile(dir_.path()); }),
           QStringLiteral("Cannot open file ") + dir_.path());
  // A device is written in place, never replaced by a file: a full one refuses the text.
  const QString full = Path("full.ZVO");
  // QSKIP leaves the function, so the checks that need the device come after those that do not.
  if (!MakeFullDevice(full)) QSKIP("a full device needs root to make its node");
  QCOMPARE(ErrorOf([&] { WriteProgramFile(full, QStringLiteral("A")); }),
           QStringLiteral("Cannot create file ") + full);
  QVERIFY(!QFileInfo(full).isFile());
}

void ProgramFileTest::RefusesUnstorableCharactersAndKeepsTheOldFile() {
  const QString path = Path("old.ZVO");
  WriteBytes(path, "FORWARD 10\r\n*");
  const QString error =
      ErrorOf([&] { WriteProgramFile(path, QStringLiteral("FORWARD 10\nRIGHT 90 / \u2192\n*")); });
  QCOMPARE(error,
           QStringLiteral("Cannot save file %1: the character \"\u2192\" (U+2192) in line 2, "
                          "column 12 cannot be stored in a ZEVO file. Nothing was written; "
                          "replace the character and save again.")
               .arg(path));
  QCOMPARE(ReadBytes(path), QByteArray("FORWARD 10\r\n*"));
}

// Opened as UTF-8, saved as the program's own files are; a character the code page lacks is refused
// as any typed one is.
void ProgramFileTest::SavesAUtf8FileInTheCodePage() {
  const QString path = Path("utf8.ZVO");
  WriteBytes(path, "\xEF\xBB\xBF/ \xC3\xBC\xE2\x82\xAC\nFORWARD 10\n*");
  WriteProgramFile(path, ReadProgramFile(path));
  // The mark is gone, C3 BC has become FC, E2 82 AC has become 80, and each lone LF is now CR LF.
  QCOMPARE(ReadBytes(path), QByteArray("/ \xFC\x80\r\nFORWARD 10\r\n*"));
  WriteBytes(path, "/ \xE2\x86\x92\n*");
  const QString error = ErrorOf([&] { WriteProgramFile(path, ReadProgramFile(path)); });
  QVERIFY2(error.contains(QStringLiteral("(U+2192) in line 1, column 3 cannot be stored")),
           qPrintable(error));
  QCOMPARE(ReadBytes(path), QByteArray("/ \xE2\x86\x92\n*"));
}

// A file one byte larger than a program file may hold, or one without end, does not reach the
// editor; one of the largest size does.
void ProgramFileTest::ReadsNoMoreThanTheLargestProgramFile() {
  const qsizetype largest = static_cast<qsizetype>(kLargestProgramFile);
  // One asterisk and largest - 1 spaces make exactly the limit. All are ASCII, so the text has as
  // many characters as the file has bytes.
  WriteBytes(Path("largest.ZVO"), QByteArray("*") + QByteArray(largest - 1, ' '));
  QCOMPARE(ReadProgramFile(Path("largest.ZVO")).size(), largest);
  WriteBytes(Path("larger.ZVO"), QByteArray(largest + 1, ' '));
  const QString tooLarge = QStringLiteral("Text exceeds memo capacity");
  QCOMPARE(ErrorOf([&] { ReadProgramFile(Path("larger.ZVO")); }), tooLarge);
  // This device delivers NUL bytes without end, so the reader has to stop by its own count. The
  // size error also wins over the rule that a leading NUL gives an empty text.
  QCOMPARE(ErrorOf([&] { ReadProgramFile(QStringLiteral("/dev/zero")); }), tooLarge);
}

}  // namespace zevo

QTEST_MAIN(zevo::ProgramFileTest)
#include "ProgramFileTest.moc"
