// SPDX-License-Identifier: GPL-3.0-or-later
// The program editor: line numbers of the file's lines, the language's colours on an unchanged
// text, the bracket that pairs with the one at the cursor, undo and redo in its context menu.
#include "app/ProgramEditor.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <memory>

#include "app/ProgramHighlighter.h"

namespace zevo {
namespace {

// The format the layout gives the character at position of the document.
QTextCharFormat FormatAt(const ProgramEditor& editor, int position) {
  const QTextBlock block = editor.document()->findBlock(position);
  const int inBlock = position - block.position();
  for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
    if (inBlock >= range.start && inBlock < range.start + range.length) return range.format;
  }
  return {};
}

// The y of the middle of the screen line that holds position, in the gutter's coordinates.
int ScreenLineY(const ProgramEditor& editor, int position) {
  QTextCursor cursor(editor.document());
  cursor.setPosition(position);
  return editor.cursorRect(cursor).center().y();
}

QAction* ActionNamed(const QMenu& menu, const QString& prefix) {
  for (QAction* action : menu.actions()) {
    if (action->text().startsWith(prefix)) return action;
  }
  return nullptr;
}

}  // namespace

class ProgramEditorTest : public QObject {
  Q_OBJECT

 private slots:
  void NumbersTheFilesLinesNotTheWrappedOnes();
  void ColoursEachPartAndLeavesTheTextAlone_data();
  void ColoursEachPartAndLeavesTheTextAlone();
  void MarksTheBracketThatPairsWithTheOneAtTheCursor_data();
  void MarksTheBracketThatPairsWithTheOneAtTheCursor();
  void ShowsTheMarkedErrorsTextAsTheGuttersTooltip();
  void UndoesAndRedoesFromItsContextMenu();
};

void ProgramEditorTest::NumbersTheFilesLinesNotTheWrappedOnes() {
  ProgramEditor editor;
  editor.setLineWrapMode(QPlainTextEdit::WidgetWidth);
  editor.resize(200, 300);
  const QString longLine =
      QString(20, QLatin1Char('x')).append(QStringLiteral(" FORWARD 10")).repeated(3);
  editor.setPlainText(longLine + QStringLiteral("\nLEFT 90\n*"));
  editor.show();
  QVERIFY(QTest::qWaitForWindowExposed(&editor));
  // The gutter sits in the margin to the left of the text, as tall as the editor's contents.
  QVERIFY(editor.Gutter()->width() > 0);
  QCOMPARE(editor.viewport()->geometry().left(),
           editor.contentsRect().left() + editor.Gutter()->width());
  QVERIFY(editor.document()->firstBlock().layout()->lineCount() > 1);
  // Every screen line of the wrapped first line is line 0; the next file line is line 1.
  QCOMPARE(editor.LineAtGutterY(ScreenLineY(editor, 0)), 0);
  QCOMPARE(editor.LineAtGutterY(ScreenLineY(editor, static_cast<int>(longLine.size()) - 1)), 0);
  QCOMPARE(editor.LineAtGutterY(ScreenLineY(editor, static_cast<int>(longLine.size()) + 1)), 1);
  QVERIFY(!editor.LineAtGutterY(editor.height() * 2));
  // The gutter widens with the numbers and the font, and the text moves with it.
  const int twoDigits = editor.Gutter()->width();
  editor.setPlainText(QStringLiteral("*\n").repeated(1000));
  QVERIFY(editor.Gutter()->width() > twoDigits);
  QFont larger = editor.font();
  larger.setPixelSize(3 * QFontInfo(editor.font()).pixelSize());
  const int fourDigits = editor.Gutter()->width();
  editor.setFont(larger);
  QVERIFY(editor.Gutter()->width() > fourDigits);
  QCOMPARE(editor.viewport()->geometry().left(),
           editor.contentsRect().left() + editor.Gutter()->width());
}

void ProgramEditorTest::ColoursEachPartAndLeavesTheTextAlone_data() {
  QTest::addColumn<int>("position");
  QTest::addColumn<int>("kind");
  // "REPEAT 4 [ PEN up NNE ] frwd / all [ here\n$1F *"
  const auto row = [](const char* name, int position, SyntaxKind kind) {
    QTest::newRow(name) << position << static_cast<int>(kind);
  };
  row("command", 0, SyntaxKind::kCommand);
  row("number", 7, SyntaxKind::kNumber);
  row("open bracket", 9, SyntaxKind::kBracket);
  row("pen word in lower case", 15, SyntaxKind::kPenWord);
  row("compass word", 18, SyntaxKind::kCompassWord);
  row("closing bracket", 22, SyntaxKind::kBracket);
  row("unknown word", 24, SyntaxKind::kUnknown);
  row("comment", 34, SyntaxKind::kComment);
  row("hexadecimal number on the next line", 42, SyntaxKind::kNumber);
  row("end marker", 46, SyntaxKind::kEndMarker);
}

void ProgramEditorTest::ColoursEachPartAndLeavesTheTextAlone() {
  QFETCH(int, position);
  QFETCH(int, kind);
  ProgramEditor editor;
  QSignalSpy changes(&editor, &QPlainTextEdit::textChanged);
  const QString text = QStringLiteral("REPEAT 4 [ PEN up NNE ] frwd / all [ here\n$1F *");
  editor.setPlainText(text);
  // Colouring is no change of the text: one change for setPlainText, the text as it was given.
  QCOMPARE(changes.count(), 1);
  QCOMPARE(editor.toPlainText(), text);
  QVERIFY(!editor.document()->isModified());
  const QTextCharFormat expected = ProgramHighlighter::FormatOf(static_cast<SyntaxKind>(kind));
  const QTextCharFormat actual = FormatAt(editor, position);
  QCOMPARE(actual.foreground(), expected.foreground());
  QCOMPARE(actual.background(), expected.background());
  QCOMPARE(actual.fontWeight(), expected.fontWeight());
  QCOMPARE(actual.underlineStyle(), expected.underlineStyle());
}

void ProgramEditorTest::MarksTheBracketThatPairsWithTheOneAtTheCursor_data() {
  QTest::addColumn<int>("cursor");
  QTest::addColumn<QList<int>>("marked");  // the positions marked, the cursor's bracket first
  QTest::addColumn<bool>("paired");
  // "REPEAT 2 [ F 1\n[ x ] ]/ ]"
  QTest::newRow("after an opening bracket") << 10 << QList<int>{9, 21} << true;
  QTest::newRow("before a closing bracket") << 19 << QList<int>{19, 15} << true;
  QTest::newRow("after the last closing bracket") << 22 << QList<int>{21, 9} << true;
  QTest::newRow("in the comment") << 24 << QList<int>{} << true;
  QTest::newRow("no bracket near") << 3 << QList<int>{} << true;
}

void ProgramEditorTest::MarksTheBracketThatPairsWithTheOneAtTheCursor() {
  QFETCH(int, cursor);
  QFETCH(QList<int>, marked);
  ProgramEditor editor;
  editor.setPlainText(QStringLiteral("REPEAT 2 [ F 1\n[ x ] ]/ ]"));
  QTextCursor moved(editor.document());
  moved.setPosition(cursor);
  editor.setTextCursor(moved);
  QList<int> positions;
  for (const QTextEdit::ExtraSelection& selection : editor.extraSelections()) {
    QCOMPARE(selection.cursor.selectionEnd() - selection.cursor.selectionStart(), 1);
    positions << selection.cursor.selectionStart();
  }
  QCOMPARE(positions, marked);
  // A bracket without partner is marked alone, in another colour than a pair.
  editor.moveCursor(QTextCursor::End);
  editor.insertPlainText(QStringLiteral("\n["));
  QCOMPARE(editor.extraSelections().size(), 1);
  QVERIFY(editor.extraSelections().constFirst().format.background() !=
          QTextEdit::ExtraSelection().format.background());
}

void ProgramEditorTest::ShowsTheMarkedErrorsTextAsTheGuttersTooltip() {
  ProgramEditor editor;
  editor.setPlainText(QStringLiteral("FORWARD 10\nFORWARD 1O *"));
  editor.show();
  QVERIFY(QTest::qWaitForWindowExposed(&editor));
  editor.MarkError(1, QStringLiteral("Error : Code error"));
  const auto tipAt = [&editor](int position) {
    const QPoint at(editor.Gutter()->width() / 2, ScreenLineY(editor, position));
    QHelpEvent help(QEvent::ToolTip, at, editor.Gutter()->mapToGlobal(at));
    QCoreApplication::sendEvent(editor.Gutter(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  QCOMPARE(tipAt(12), QStringLiteral("Error : Code error"));
  QTRY_COMPARE(tipAt(0), QString());
}

void ProgramEditorTest::UndoesAndRedoesFromItsContextMenu() {
  ProgramEditor editor;
  editor.setPlainText(QStringLiteral("FORWARD 10 *"));
  editor.moveCursor(QTextCursor::End);
  QTest::keyClicks(&editor, QStringLiteral(" LEFT"));
  const std::unique_ptr<QMenu> menu(editor.createStandardContextMenu());
  QAction* undo = ActionNamed(*menu, QStringLiteral("&Undo"));
  QAction* redo = ActionNamed(*menu, QStringLiteral("&Redo"));
  QVERIFY(undo != nullptr && redo != nullptr);
  QVERIFY(undo->isEnabled());
  QVERIFY(!redo->isEnabled());
  undo->trigger();
  QCOMPARE(editor.toPlainText(), QStringLiteral("FORWARD 10 *"));
  const std::unique_ptr<QMenu> after(editor.createStandardContextMenu());
  QAction* redoAfter = ActionNamed(*after, QStringLiteral("&Redo"));
  QVERIFY(redoAfter->isEnabled());
  redoAfter->trigger();
  QCOMPARE(editor.toPlainText(), QStringLiteral("FORWARD 10 * LEFT"));
}

}  // namespace zevo

QTEST_MAIN(zevo::ProgramEditorTest)
#include "ProgramEditorTest.moc"
