// SPDX-License-Identifier: GPL-3.0-or-later
// The front end's view of Memo1: the document's own lines, bytes, and selections mapped back.
#include "app/MemoEditor.h"

#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "app/Windows1252.h"

namespace zevo {

// Checks how MemoEditor presents a QPlainTextEdit to code that wants lines of single bytes with
// two-character line breaks. Each test fills a memo, puts an editor on it and reads lines or the
// whole text, or goes the other way and lets Select() set the memo's cursor. The two sides count
// differently: a line break is two positions in the editor's text and one in the document, while a
// character beyond the basic plane is one in the text and two in the document.
class MemoEditorTest : public QObject {
  Q_OBJECT

 private slots:
  void CountsTheDocumentsOwnLines_data();
  void CountsTheDocumentsOwnLines();
  void WrappedLinesStayOneLine();
  void GivesOneBytePerCharacter();
  void MapsSelectionsWithTwoCharacterLineBreaks_data();
  void MapsSelectionsWithTwoCharacterLineBreaks();
  void KeepsNoBreakSpacesInTheText();
};

void MemoEditorTest::CountsTheDocumentsOwnLines_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("lines");
  QTest::addColumn<QByteArray>("whole");
  // A Qt document has one block even when empty, so the number of blocks would give 1 here instead
  // of 0.
  QTest::newRow("empty") << QString() << 0 << QByteArray();
  QTest::newRow("one line") << QStringLiteral("FORWARD 10 *") << 1 << QByteArray("FORWARD 10 *");
  // The document has three blocks, the last one empty. That one is not counted, but the break
  // before it stays in the text.
  QTest::newRow("last line empty is no line")
      << QStringLiteral("A\nB\n") << 2 << QByteArray("A\r\nB\r\n");
  QTest::newRow("empty line inside") << QStringLiteral("A\n\nB") << 3 << QByteArray("A\r\n\r\nB");
  QTest::newRow("only a break") << QStringLiteral("\n") << 1 << QByteArray("\r\n");
}

void MemoEditorTest::CountsTheDocumentsOwnLines() {
  QFETCH(QString, text);
  QPlainTextEdit memo;
  memo.setPlainText(text);
  MemoEditor editor(memo);
  QTEST(editor.LineCount(), "lines");
  QFETCH(QByteArray, whole);
  QCOMPARE(QByteArray::fromStdString(editor.Text()), whole);
}

void MemoEditorTest::WrappedLinesStayOneLine() {
  QPlainTextEdit memo;
  memo.resize(80, 200);
  memo.setLineWrapMode(QPlainTextEdit::WidgetWidth);
  const QString longComment =
      QStringLiteral("/ a comment long enough to wrap many times FORWARD 10");
  memo.setPlainText(longComment + QStringLiteral("\n*"));
  memo.show();
  QVERIFY(QTest::qWaitForWindowExposed(&memo));
  // Makes sure that the text really wraps at this width; otherwise the count of 2 below would
  // prove nothing.
  QVERIFY(memo.document()->firstBlock().layout()->lineCount() > 1);
  MemoEditor editor(memo);
  QCOMPARE(editor.LineCount(), 2);
  QCOMPARE(QString::fromStdString(editor.Line(0)), longComment);
  QCOMPARE(editor.Line(1), std::string("*"));
}

void MemoEditorTest::GivesOneBytePerCharacter() {
  QPlainTextEdit memo;
  memo.setPlainText(QString::fromUcs4(U"F\u00FCr \u20AC\n\U0001F600\u2192 *"));
  MemoEditor editor(memo);
  QCOMPARE(editor.Line(0), std::string("F\xFCr \x80"));
  // The first character is a surrogate pair in the QString, yet it gives one placeholder byte, not
  // two; the arrow gives the other.
  QCOMPARE(editor.Line(1), std::string(2, kPlaceholderByte) + " *");
}

void MemoEditorTest::MapsSelectionsWithTwoCharacterLineBreaks_data() {
  QTest::addColumn<QString>("text");
  // start and length count in the editor's text, anchor and position in the document.
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("length");
  QTest::addColumn<int>("anchor");
  QTest::addColumn<int>("position");
  QTest::newRow("first line") << QStringLiteral("FORWARD 1O *") << 8 << 2 << 8 << 10;
  // "LEFT 90" and its break take 9 positions in the text and 8 in the document, so 9 + 8 = 17
  // becomes 8 + 8 = 16.
  QTest::newRow("after a line break")
      << QStringLiteral("LEFT 90\nFORWARD 1O *") << 17 << 2 << 16 << 18;
  // The word at the end of its line and the first character of the line break.
  QTest::newRow("into the line break")
      << QStringLiteral("FORWARD 10 XYZ\n*") << 11 << 4 << 11 << 15;
  // Position 3 comes after "A" and both characters of the break, which is 2 in the document.
  QTest::newRow("empty at a line start") << QStringLiteral("A\n] *") << 3 << 0 << 2 << 2;
  QTest::newRow("whole text") << QStringLiteral("AB\nC\n") << 0 << 7 << 0 << 5;
  // The end is cut to the document's length: 1 + 50 becomes 2.
  QTest::newRow("beyond the end") << QStringLiteral("AB") << 1 << 50 << 1 << 2;
  // A character beyond the basic plane is one position for the scanner, two in the document.
  QTest::newRow("surrogate pair") << QString::fromUcs4(U"\U0001F600 XY\nZ") << 2 << 4 << 3 << 6;
}

void MemoEditorTest::MapsSelectionsWithTwoCharacterLineBreaks() {
  QFETCH(QString, text);
  QFETCH(int, start);
  QFETCH(int, length);
  QPlainTextEdit memo;
  memo.setPlainText(text);
  MemoEditor editor(memo);
  editor.Select(start, length);
  QTEST(memo.textCursor().anchor(), "anchor");
  QTEST(memo.textCursor().position(), "position");
}

void MemoEditorTest::KeepsNoBreakSpacesInTheText() {
  QPlainTextEdit memo;
  // QPlainTextEdit::toPlainText() turns no-break spaces into plain ones, so a text read that way
  // would fail here.
  memo.setPlainText(QStringLiteral("A\u00A0B\nC"));
  QCOMPARE(MemoText(memo), QStringLiteral("A\u00A0B\nC"));
  // The literal is split because "B" is a hexadecimal digit and would otherwise be read as part of
  // the escape.
  QCOMPARE(MemoEditor(memo).Line(0), std::string("A\xA0"
                                                 "B"));
}

}  // namespace zevo

QTEST_MAIN(zevo::MemoEditorTest)
#include "MemoEditorTest.moc"
