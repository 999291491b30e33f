// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its components, menu, layout, and the document commands with their dialogs.
#include "app/FormZevo.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include "FileBytes.h"
#include "ProgramWindowsFixture.h"
#include "app/DesignScale.h"
#include "app/WindowPlacement.h"

namespace zevo {

// Drives a real main window through its actions, buttons and close(), then checks the text, title,
// log list, drawing and Modified flag it is left with. Answers for the prompt and the file dialogs
// are set before the command that will ask for them. The boxes and dialogs that appear are noted
// in window.journal.entries, so the entries and their order prove which questions were asked and
// which were not. Every test function builds its own ProgramWindowsFixture, so windows and
// journals start fresh; the temporary folder alone is shared between them.
class FormZevoTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs init() before every test function and every data row. A failed check here keeps
  // the test body from running, so no test works with paths in a folder that could not be created.
  void init() { QVERIFY(dir_.isValid()); }
  void HasEveryComponentUnderItsName();
  // Qt Test pairs a slot ending in _data with the slot of the same name without it, and runs that
  // one once per row. Renaming one of the two means renaming the other.
  void HasExactlyTheMenuItems_data();
  void HasExactlyTheMenuItems();
  void LaysOutFromTheOuterSizeWhenShownAndResized();
  void ModifiedFollowsEditsUndoAndCommands();
  void NewAfterYesAndACancelledSaveDialogGoesOn();
  void OpenAfterYesAndACancelledSaveDialogGoesOn();
  void NoDiscardsWithoutFurtherQuestion();
  void CancelledPromptKeepsEverything_data();
  void CancelledPromptKeepsEverything();
  void SaveAfterOpenWritesWithoutAsking();
  void SaveWithoutANameAsksForOne();
  void FailedOpenKeepsWhatItDidBefore();
  void OpenOfAFileTooLargeKeepsTheText();
  void FailedSaveAsKeepsTheTextModified();
  void FailedSaveStopsNewAndKeepsTheWindowOpen();
  void ShiftEnterBreaksTheLine();
  void TestReportsTheErrorWithItsSelection_data();
  void TestReportsTheErrorWithItsSelection();
  void DrawingStaysThroughLayoutsUntilNewOrOpen();
  void ControlsAndActivationLeaveTheDrawing_data();
  void ControlsAndActivationLeaveTheDrawing();

 private:
  // Builds the path without touching the disk, so it also serves for files that are meant to be
  // missing, such as missing.ZVO or no/folder/f.ZVO.
  QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  // One folder lives as long as the test object, so files written by one test are still there for
  // the next. Tests that read c.ZVO or d.ZVO therefore write them first, and g.ZVO must stay a
  // name that no other test creates, because one test checks that it does not exist.
  QTemporaryDir dir_;
};

// Looks the components up by object name and compares the result with the public pointers, so a
// wrong name and a wrong pointer both fail. Font and brick sizes are compared through DesignScale,
// because the expected pixels depend on the primary screen.
void FormZevoTest::HasEveryComponentUnderItsName() {
  ProgramWindowsFixture window;
  TFormZevo& form = window.form;
  const DesignScale scale = DesignScale::OfPrimaryScreen();
  QCOMPARE(form.windowTitle(), QStringLiteral("ZEVO"));
  QCOMPARE(form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1")), form.Memo1);
  QCOMPARE(form.findChild<QPushButton*>(QStringLiteral("Button1")), form.Button1);
  QCOMPARE(form.findChild<QPushButton*>(QStringLiteral("Button2")), form.Button2);
  QCOMPARE(form.findChild<QWidget*>(QStringLiteral("Brick1")), form.Brick1);
  QCOMPARE(form.findChild<QFrame*>(QStringLiteral("Panel1")), form.Panel1);
  QCOMPARE(form.Image1->parentWidget(), form.Panel1);
  QCOMPARE(form.findChild<QListWidget*>(QStringLiteral("ListBox1")), form.ListBox1);
  QCOMPARE(form.Button1->text(), QStringLiteral("&Test"));
  QCOMPARE(form.Button2->text(), QStringLiteral("&Download"));
  QCOMPARE(form.Memo1->font().pixelSize(), scale.Pixels(17));
  QCOMPARE(form.Button1->font().pixelSize(), scale.Pixels(20));
  QCOMPARE(form.Memo1->palette().color(QPalette::Text), QColor(Qt::black));
  QCOMPARE(form.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QCOMPARE(form.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  QCOMPARE(form.Panel1->frameShadow(), QFrame::Sunken);
  QCOMPARE(form.Brick1->size(), scale.Size(34, 34));
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  // This check has to follow show(): before it, every child of the window counts as not visible
  // and the test would pass whatever the list's own setting.
  QVERIFY(!form.ListBox1->isVisible());
  // The real dialogs, when none are given, are the window's children under their names.
  const ProgramWindows plain(window.boxes);
  QVERIFY(plain.FormZevo.findChild<QFileDialog*>(QStringLiteral("OpenDialog1")) != nullptr);
  QVERIFY(plain.FormZevo.findChild<QFileDialog*>(QStringLiteral("SaveDialog1")) != nullptr);
}

// An empty parent stands for an entry of the menu bar itself. Otherwise the column holds the
// caption of the menu that contains the item, ampersand included, since that is what the search in
// the test collects.
void FormZevoTest::HasExactlyTheMenuItems_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("parent");
  QTest::newRow("File1") << "File1"
                         << "&File"
                         << "";
  QTest::newRow("New1") << "New1"
                        << "&New"
                        << "&File";
  QTest::newRow("Open1") << "Open1"
                         << "&Open"
                         << "&File";
  QTest::newRow("Save1") << "Save1"
                         << "&Save"
                         << "&File";
  QTest::newRow("SaveAs1") << "SaveAs1"
                           << "Save &as"
                           << "&File";
  QTest::newRow("Installieren1") << "Installieren1"
                                 << "&Install"
                                 << "";
  QTest::newRow("Slot1") << "Slot1"
                         << "&Slot"
                         << "&Install";
  QTest::newRow("PLOTTERprogram1") << "PLOTTERprogram1"
                                   << "PLO&TTER-program"
                                   << "&Install";
  QTest::newRow("Hilfe1") << "Hilfe1"
                          << "&Help"
                          << "";
}

// Walks the whole menu bar for every row and remembers the entry with the wanted name and the menu
// it was found in. For New1 it passes the entry "&File", finds the item inside it and sets foundIn
// to "&File"; for File1 it matches the entry itself and foundIn stays empty.
void FormZevoTest::HasExactlyTheMenuItems() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QFETCH(QString, parent);
  ProgramWindowsFixture window;
  QStringList bar;
  QAction* found = nullptr;
  QString foundIn;
  for (QAction* top : window.form.MainMenu1->actions()) {
    bar << top->text();
    // An entry that opens a menu has its component name on the QMenu, not on the QAction that
    // shows it; an entry without a menu has the name on the action.
    const QString topName = top->menu() != nullptr ? top->menu()->objectName() : top->objectName();
    if (topName == name) found = top;
    if (top->menu() == nullptr) continue;
    for (QAction* item : top->menu()->actions()) {
      if (item->objectName() == name) {
        found = item;
        foundIn = top->text();
      }
    }
  }
  QCOMPARE(bar, QStringList({"&File", "&Install", "&Help"}));
  QVERIFY(found != nullptr);
  QCOMPARE(found->text(), caption);
  QCOMPARE(foundIn, parent);
  QVERIFY(found->shortcut().isEmpty());
  // Both sides must agree: an item inside a menu, and Hilfe1 in the bar, have no submenu, while
  // the other bar entries must have one. For File1 both sides are false, for New1 and Hilfe1 both
  // are true.
  QCOMPARE(found->menu() == nullptr, !parent.isEmpty() || name == "Hilfe1");
}

// The expected rectangles come from LayOutMainWindow, the shared layout function, so the resize
// loop checks that the window applies its result, not that the numbers in it are right.
void FormZevoTest::LaysOutFromTheOuterSizeWhenShownAndResized() {
  ProgramWindowsFixture window;
  TFormZevo& form = window.form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  const DesignScale scale = DesignScale::OfPrimaryScreen();
  QCOMPARE(form.frameGeometry(), scale.Rect(142, 94, 712, 552));
  // One size is larger and one smaller than the 712 by 552 of the design, so that growing and
  // shrinking are both covered in the same window.
  for (const QSize outer : {QSize(900, 700), QSize(640, 480)}) {
    form.resize(outer);
    QTRY_COMPARE(form.size(), outer);
    // The buttons and the brick go in with their present geometry, the memo, panel and image as
    // empty rectangles. Accordingly only positions are compared for the first three below, while
    // sizes are compared for the others.
    const MainWindowGeometry expected =
        LayOutMainWindow(OuterSize(form),
                         {QRect(), QRect(), QRect(), form.Button1->geometry(),
                          form.Button2->geometry(), form.Brick1->geometry()},
                         scale);
    QCOMPARE(form.Memo1->width(), expected.memo1.width());
    QCOMPARE(form.Memo1->height(), expected.memo1.height());
    QCOMPARE(form.Panel1->geometry().topLeft(), QPoint(expected.panel1.left(), 0));
    QCOMPARE(form.Panel1->size(), expected.panel1.size());
    QCOMPARE(form.Image1->geometry(), expected.image1);
    QCOMPARE(form.Button1->pos(), expected.button1.topLeft());
    QCOMPARE(form.Button2->pos(), expected.button2.topLeft());
    QCOMPARE(form.Brick1->pos(), expected.brick1.topLeft());
  }
}

void FormZevoTest::ModifiedFollowsEditsUndoAndCommands() {
  ProgramWindowsFixture window;
  TFormZevo& form = window.form;
  QVERIFY(!form.Modified);
  WriteBytes(Path("a.ZVO"), "FORWARD 10\r\n*");
  window.openDialog->Answer(Path("a.ZVO"));
  form.Open1->trigger();
  QVERIFY(!form.Modified);
  window.Type(QStringLiteral("x"));
  QVERIFY(form.Modified);
  // The name is known from the Open before, so no answer is prepared for the save dialog here.
  form.Save1->trigger();
  QVERIFY(!form.Modified);
  // Undoing back to the saved text is still a change.
  form.Memo1->undo();
  QCOMPARE(window.Text(), QStringLiteral("FORWARD 10\n*"));
  QVERIFY(form.Modified);
  // Redo puts the x back, which gives the very text that Save1 wrote last. Modified stays true all
  // the same: the flag is not worked out by comparing the text with the file.
  form.Memo1->redo();
  QVERIFY(form.Modified);
}

// Cancelling the save dialog is not the same as cancelling the prompt: after Yes and a cancelled
// dialog New still clears the text, the log and the title. CancelledPromptKeepsEverything covers
// the other case.
void FormZevoTest::NewAfterYesAndACancelledSaveDialogGoesOn() {
  ProgramWindowsFixture window;
  TFormZevo& form = window.form;
  window.Type(QStringLiteral("FORWARD 10 *"));
  form.ListBox1->addItem(QStringLiteral("F 10"));
  form.setWindowTitle(QStringLiteral("changed"));
  window.boxes.AnswerSavePrompt(SaveAnswer::kYes);
  // std::nullopt is the answer of a dialog closed without choosing a file.
  window.saveDialog->Answer(std::nullopt);
  form.New1->trigger();
  QCOMPARE(window.journal.entries, QStringList({"Confirm", "save from ''"}));
  QCOMPARE(window.Text(), QString());
  QCOMPARE(form.ListBox1->count(), 0);
  QVERIFY(!form.Modified);
  QCOMPARE(form.windowTitle(), QStringLiteral("ZEVO"));
  // focusWidget() gives the child that would receive the focus if the window were activated, so it
  // can be checked although this window is never shown.
  QCOMPARE(form.focusWidget(), form.Memo1);
  QCOMPARE(form.SaveDialog1->FileName(), QString());
  // Without changes there is no question at all.
  form.New1->trigger();
  QCOMPARE(window.journal.entries.size(), 2);
}

void FormZevoTest::OpenAfterYesAndACancelledSaveDialogGoesOn() {
  ProgramWindowsFixture window;
  TFormZevo& form = window.form;
  // The file mixes a bare line feed with a bare carriage return. Both must arrive in the memo as
  // one line break, which the text comparison after Open checks.
  WriteBytes(Path("b.ZVO"), "RIGHT 90\nFORWARD 5\r*");
  window.Type(QStringLiteral("unsaved"));
  form.ListBox1->addItem(QStringLiteral("F 10"));
  window.boxes.AnswerSavePrompt(SaveAnswer::kYes);
  window.saveDialog->Answer(std::nullopt);
  window.openDialog->Answer(Path("b.ZVO"));
  form.Open1->trigger();
  QCOMPARE(window.journal.entries, QStringList({"Confirm", "save from ''", "open from ''"}));
  QCOMPARE(window.Text(), QStringLiteral("RIGHT 90\nFORWARD 5\n*"));
  QCOMPARE(form.windowTitle(), QStringLiteral("ZEVO ") + Path("b.ZVO"));
  QCOMPARE(form.ListBox1->count(), 0);
  // Open hands its file name to the save dialog as well, which is what lets a later Save write to
  // the opened file without asking.
  QCOMPARE(form.SaveDialog1->FileName(), Path("b.ZVO"));
  QVERIFY(!form.Modified);
  QCOMPARE(form.focusWidget(), form.Memo1);
  // A cancelled open dialog stops the command after the prompt.
  window.openDialog->Answer(std::nullopt);
  form.Open1->trigger();
  QCOMPARE(window.Text(), QStringLiteral("RIGHT 90\nFORWARD 5\n*"));
  // The entry shows the name the dialog starts with: the file opened before, where the first Open
  // started from an empty name.
  QCOMPARE(window.journal.entries.last(), QStringLiteral("open from '") + Path("b.ZVO") + "'");
}

void FormZevoTest::CancelledPromptKeepsEverything_data() {
  QTest::addColumn<QString>("command");
  QTest::newRow("new") << "new";
  QTest::newRow("open") << "open";
  QTest::newRow("close") << "close";
}

// Esc or the prompt's close box: nothing is cleared, opened or closed, no dialog follows.
void FormZevoTest::CancelledPromptKeepsEverything() {
  QFETCH(QString, command);
  ProgramWindowsFixture window;
  TFormZevo& form = window.form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  window.Type(QStringLiteral("FORWARD 10 *"));
  // Runs a Test first so that there are a drawing and log lines to lose; with an empty window the
  // comparisons at the end would prove little.
  form.Button1->click();
  const QImage drawing = form.Drawing().copy();
  const int logged = form.ListBox1->count();
  form.setWindowTitle(QStringLiteral("ZEVO kept"));
  WriteBytes(Path("c.ZVO"), "LEFT 5\r\n*");
  // The open dialog has a valid file ready on purpose. If Open went on after the cancelled prompt,
  // the text would become that of c.ZVO and the journal would gain a second entry.
  window.openDialog->Answer(Path("c.ZVO"));
  window.boxes.AnswerSavePrompt(SaveAnswer::kCancel);
  if (command == "new") form.New1->trigger();
  if (command == "open") form.Open1->trigger();
  // close() returns false when the window refuses the close event, so the result tells directly
  // that the prompt's Cancel reached it.
  if (command == "close") QVERIFY(!form.close());
  QCOMPARE(window.journal.entries, QStringList({"Confirm"}));
  QVERIFY(form.isVisible());
  QCOMPARE(window.Text(), QStringLiteral("FORWARD 10 *"));
  QVERIFY(form.Modified);
  QCOMPARE(form.windowTitle(), QStringLiteral("ZEVO kept"));
  QCOMPARE(form.ListBox1->count(), logged);
  QCOMPARE(form.Drawing(), drawing);
}

void FormZevoTest::NoDiscardsWithoutFurtherQuestion() {
  ProgramWindowsFixture window;
  TFormZevo& form = window.form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  window.Type(QStringLiteral("FORWARD 10 *"));
  window.boxes.AnswerSavePrompt(SaveAnswer::kNo);
  QVERIFY(form.close());
  // A single entry means that after No neither a save dialog nor a second question came up,
  // although the text had changed.
  QCOMPARE(window.journal.entries, QStringList({"Confirm"}));
  QVERIFY(!form.isVisible());
}

void FormZevoTest::SaveAfterOpenWritesWithoutAsking() {
  ProgramWindowsFixture window;
  TFormZevo& form = window.form;
  WriteBytes(Path("c.ZVO"), "FORWARD 10\n*");
  window.openDialog->Answer(Path("c.ZVO"));
  form.Open1->trigger();
  window.Type(QStringLiteral("\nLEFT 90"));
  form.Save1->trigger();
  QCOMPARE(window.journal.entries, QStringList({"open from ''"}));
  // The file was read with a bare line feed and is written with CR LF on every line, the old one
  // as well as the typed one. Nothing is added after the last line.
  QCOMPARE(ReadBytes(Path("c.ZVO")), QByteArray("FORWARD 10\r\n*\r\nLEFT 90"));
  QCOMPARE(form.windowTitle(), QStringLiteral("ZEVO ") + Path("c.ZVO"));
  QVERIFY(!form.Modified);
}

void FormZevoTest::SaveWithoutANameAsksForOne() {
  ProgramWindowsFixture window;
  TFormZevo& form = window.form;
  window.Type(QStringLiteral("PEN DOWN\nFORWARD 10\n*"));
  window.saveDialog->Answer(Path("d.ZVO"));
  form.Save1->trigger();
  QCOMPARE(window.journal.entries, QStringList({"save from ''"}));
  QCOMPARE(ReadBytes(Path("d.ZVO")), QByteArray("PEN DOWN\r\nFORWARD 10\r\n*"));
  QCOMPARE(form.windowTitle(), QStringLiteral("ZEVO ") + Path("d.ZVO"));
  QCOMPARE(form.SaveDialog1->FileName(), Path("d.ZVO"));
  QVERIFY(!form.Modified);
  // Save As asks again, starting from the current name.
  window.saveDialog->Answer(Path("e.ZVO"));
  form.SaveAs1->trigger();
  // Save As starts from d.ZVO because the Save before it stored that name in SaveDialog1. A plain
  // Save would have written to d.ZVO without a dialog.
  QCOMPARE(window.journal.entries.last(), QStringLiteral("save from '") + Path("d.ZVO") + "'");
  QCOMPARE(ReadBytes(Path("e.ZVO")), ReadBytes(Path("d.ZVO")));
  QCOMPARE(form.windowTitle(), QStringLiteral("ZEVO ") + Path("e.ZVO"));
}

// Fixes what has already changed when reading the file fails: the title names the missing file and
// the log is empty. The text, the Modified flag and the save dialog's name stay, so the save
// dialog still holds kept.ZVO and not the missing file.
void FormZevoTest::FailedOpenKeepsWhatItDidBefore() {
  ProgramWindowsFixture window;
  TFormZevo& form = window.form;
  window.Type(QStringLiteral("FORWARD 10 *"));
  // Typing has set the flag; clearing it by hand keeps the save prompt out of this test, so the
  // journal starts with the open dialog.
  form.Modified = false;
  form.ListBox1->addItem(QStringLiteral("F 10"));
  form.SaveDialog1->SetFileName(Path("kept.ZVO"));
  window.openDialog->Answer(Path("missing.ZVO"));
  form.Open1->trigger();
  QCOMPARE(window.journal.entries,
           QStringList({"open from ''", "ZEVO: Cannot open file " + Path("missing.ZVO")}));
  QCOMPARE(form.windowTitle(), QStringLiteral("ZEVO ") + Path("missing.ZVO"));
  QCOMPARE(form.ListBox1->count(), 0);
  QCOMPARE(window.Text(), QStringLiteral("FORWARD 10 *"));
  QCOMPARE(form.SaveDialog1->FileName(), Path("kept.ZVO"));
  QVERIFY(!form.Modified);
}

void FormZevoTest::OpenOfAFileTooLargeKeepsTheText() {
  ProgramWindowsFixture window;
  window.Type(QStringLiteral("FORWARD 10 *"));
  window.form.Modified = false;
  // /dev/zero delivers bytes without end but reports no useful size, so the limit has to hold
  // while reading; a look at the file size beforehand would not stop it.
  window.openDialog->Answer(QStringLiteral("/dev/zero"));
  window.form.Open1->trigger();
  QCOMPARE(window.journal.entries,
           QStringList({"open from ''", "ZEVO: Text exceeds memo capacity"}));
  QCOMPARE(window.Text(), QStringLiteral("FORWARD 10 *"));
  // Running a Test afterwards shows that the kept text is still usable by the scanner and not
  // merely visible in the memo.
  window.form.Button1->click();
  QCOMPARE(window.form.ListBox1->item(0)->text(), QStringLiteral("F 10"));
}

void FormZevoTest::FailedSaveAsKeepsTheTextModified() {
  ProgramWindowsFixture window;
  TFormZevo& form = window.form;
  window.Type(QStringLiteral("FORWARD 10 *"));
  // The folder in this path does not exist, so creating the file fails. The title and the save
  // dialog take the new name nevertheless, and only the Modified flag tells that nothing was
  // written.
  const QString unwritable = Path("no/folder/f.ZVO");
  window.saveDialog->Answer(unwritable);
  form.SaveAs1->trigger();
  QCOMPARE(window.journal.entries.last(), "ZEVO: Cannot create file " + unwritable);
  QCOMPARE(form.windowTitle(), QStringLiteral("ZEVO ") + unwritable);
  QCOMPARE(form.SaveDialog1->FileName(), unwritable);
  QVERIFY(form.Modified);
  // A character that the file cannot hold is refused the same way; the text stays as typed.
  window.Type(QStringLiteral(" \u2192"));
  window.saveDialog->Answer(Path("g.ZVO"));
  form.SaveAs1->trigger();
  // Only the start of the message is compared, since it goes on after the file name. The next
  // check makes sure that the refusal leaves no file behind, not even an empty one.
  QVERIFY(window.journal.entries.last().startsWith("ZEVO: Cannot save file " + Path("g.ZVO")));
  QVERIFY(!QFile::exists(Path("g.ZVO")));
  QCOMPARE(window.Text(), QStringLiteral("FORWARD 10 * \u2192"));
  QVERIFY(form.Modified);
}

// Yes in the prompt followed by a failed save must stop the command, unlike Yes followed by a
// cancelled dialog. New and close() take the same way through the prompt, so the error has to
// appear twice, once for each.
void FormZevoTest::FailedSaveStopsNewAndKeepsTheWindowOpen() {
  ProgramWindowsFixture window;
  TFormZevo& form = window.form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  window.Type(QStringLiteral("FORWARD 10 *"));
  const QString unwritable = Path("no/folder/h.ZVO");
  window.boxes.AnswerSavePrompt(SaveAnswer::kYes);
  window.saveDialog->Answer(unwritable);
  form.New1->trigger();
  QCOMPARE(window.Text(), QStringLiteral("FORWARD 10 *"));
  window.boxes.AnswerSavePrompt(SaveAnswer::kYes);
  QVERIFY(!form.close());
  QVERIFY(form.isVisible());
  QCOMPARE(window.journal.entries.filter("Cannot create file").size(), 2);
}

void FormZevoTest::ShiftEnterBreaksTheLine() {
  ProgramWindowsFixture window;
  window.Type(QStringLiteral("FORWARD 10"));
  QTest::keyClick(window.form.Memo1, Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClicks(window.form.Memo1, QStringLiteral("*"));
  // By default QPlainTextEdit answers Shift+Enter with a line separator inside the same block,
  // which its plain text also shows as a line break. Counting blocks is what tells a real new line
  // from that one.
  QCOMPARE(window.form.Memo1->document()->blockCount(), 2);
  QCOMPARE(MemoText(*window.form.Memo1), QStringLiteral("FORWARD 10\n*"));
}

// Anchor and position count characters from the start of the document, a line break being one. In
// "FORWARD 1O *" the wrong word, with a letter O, takes 8 and 9, so the selection runs from 8 to
// 10. After "LEFT 90" and its line break, 8 characters, the same word gives 16 to 18.
void FormZevoTest::TestReportsTheErrorWithItsSelection_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");
  QTest::addColumn<int>("anchor");
  QTest::addColumn<int>("position");
  QTest::addColumn<int>("markedLine");  // the line marked in the gutter: the negative REPEAT's
  QTest::newRow("first line") << "FORWARD 1O *"
                              << "Error : Code error" << 8 << 10 << 0;
  QTest::newRow("second line") << "LEFT 90\nFORWARD 1O *"
                               << "Error : Code error" << 16 << 18 << 1;
  // XYZ takes 11 to 13 and the selection ends at 15, not 14: at the end of a line it includes the
  // line break.
  QTest::newRow("word at the end of its line") << "FORWARD 10 XYZ\n*"
                                               << "Error : Code error" << 11 << 15 << 0;
  // Anchor and position are equal here: a bracket error selects nothing and puts the cursor before
  // the bracket, at 11.
  QTest::newRow("bracket") << "FORWARD 10 ] *"
                           << "Error : Problem with brakets!" << 11 << 11 << 0;
  QTest::newRow("negative repeat selects all")
      << "FORWARD 10\nREPEAT -2 [ FORWARD 10 ]\n*"
      << "Error : Number of REPEATs must be positive!" << 0 << 37 << 1;
  // The scanner reads the document's lines: a comment wrapped on screen stays a comment.
  QTest::newRow("long comment") << "/ " + QString(300, QLatin1Char('x')) + " FORWARD\nFORWARD 1O *"
                                << "Error : Code error" << 319 << 321 << 1;
}

void FormZevoTest::TestReportsTheErrorWithItsSelection() {
  QFETCH(QString, text);
  ProgramWindowsFixture window;
  TFormZevo& form = window.form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.Memo1->setPlainText(text);
  // A mouse click can move the focus to the button, which click() does not. The later focus check
  // therefore shows that the error report brings it back to the memo.
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  QCOMPARE(window.journal.entries.size(), 1);
  QFETCH(QString, message);
  QCOMPARE(window.journal.entries.constFirst(), "Error: " + message);
  QTEST(form.Memo1->textCursor().anchor(), "anchor");
  QTEST(form.Memo1->textCursor().position(), "position");
  QCOMPARE(form.focusWidget(), form.Memo1);
  // The error's line is marked in the gutter with the box's text as its tooltip, until the text
  // changes.
  QFETCH(int, markedLine);
  // A missing mark becomes -1, a line that no row expects, so it fails the comparison instead of
  // reading an empty optional.
  QCOMPARE(form.Memo1->ErrorLine().value_or(-1), markedLine);
  QTextCursor lineStart(form.Memo1->document()->findBlockByNumber(markedLine));
  const int y = form.Memo1->cursorRect(lineStart).center().y();
  QCOMPARE(form.Memo1->LineAtGutterY(y), markedLine);
  QCOMPARE(form.Memo1->GutterToolTip(y), message);
  // Two memo heights further down lies outside the visible gutter, where no line and so no tooltip
  // may be found.
  QCOMPARE(form.Memo1->GutterToolTip(y + 2 * form.Memo1->height()), QString());
  // The insertion replaces whatever the error report has selected, the whole text in the row with
  // the negative REPEAT. Any such edit must take away the mark and its tooltip.
  form.Memo1->insertPlainText(QStringLiteral(" "));
  QVERIFY(!form.Memo1->ErrorLine());
  QCOMPARE(form.Memo1->GutterToolTip(y), QString());
}

namespace {

// The leading FF is full opacity, which pixel() reports for an opaque image; without it the
// comparison would match nothing.
constexpr QRgb kNavy = 0xFF000080;

// The bitmap's pixels in the navy of lines drawn with the pen down (the "1 cm" label is navy too).
int NavyPixels(const QImage& drawing) {
  // Counts exact matches. Because the label is included, callers take a count of the empty drawing
  // first and require clearly more than that, by over 100 pixels.
  int count = 0;
  for (int y = 0; y < drawing.height(); ++y) {
    for (int x = 0; x < drawing.width(); ++x) count += drawing.pixel(x, y) == kNavy ? 1 : 0;
  }
  return count;
}

// Five commands before the closing star, which is why the tests expect five log lines and a
// command count of 5.
const QString kLines = QStringLiteral("PEN DOWN RIGHT 90 FORWARD 10 LEFT 90 FORWARD 50 *");

}  // namespace

// The layout wipes the bitmap and draws the last finished Test's drawing again, at the scale it was
// drawn at; New and Open wipe it for good, and so does a Test whose preview fails.
void FormZevoTest::DrawingStaysThroughLayoutsUntilNewOrOpen() {
  // Works through one window in a fixed order: draw, resize, scan error, New, failing preview,
  // Open. Each step starts from the drawing the one before has left, so steps cannot be moved or
  // removed singly.
  ProgramWindowsFixture window;
  TFormZevo& form = window.form;
  form.resize(712, 552);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.Memo1->setPlainText(kLines);
  const QImage empty = form.Drawing().copy();
  form.Button1->click();
  QVERIFY(window.journal.entries.isEmpty());
  const QImage drawn = form.Drawing().copy();
  const QSize shown = form.size();
  QVERIFY(NavyPixels(drawn) > NavyPixels(empty) + 100);
  // Compares addresses: Image1 shows the window's own bitmap and not a copy, so what is drawn
  // there needs no handing over. For the same reason the test takes copies before it goes on.
  QCOMPARE(form.Image1->Image(), &form.Drawing());
  QCOMPARE(form.ListBox1->count(), 5);
  // A resize draws the Test again for the larger area.
  const auto resized = [&](QSize size) -> QImage {
    const QSize before = form.Image1->size();
    form.resize(size);
    // Waits until the image has a new size, fits its panel again with one pixel of border on both
    // sides, and no preview is running. If that takes too long the result is a null image, which
    // has no pixels and fails the navy count or the comparison that follows.
    const bool laidOut = QTest::qWaitFor([&] {
      return form.Image1->size() != before && form.Image1->width() == form.Panel1->width() - 2 &&
             const_cast<Workbench&>(form.Bench()).RunningPreview() == nullptr;
    });
    QCoreApplication::processEvents();
    return laidOut ? form.Drawing().copy() : QImage();
  };
  const QImage redrawn = resized(QSize(800, 600));
  QVERIFY(redrawn != drawn);
  QVERIFY(NavyPixels(redrawn) > NavyPixels(empty) + 100);
  QCOMPARE(form.Bench().Front().CommandCount(), 5);
  QCOMPARE(form.ListBox1->count(), 5);
  // A scan error leaves the drawing, through the next layout too, and the next resizes draw the
  // Test that drew it.
  window.Type(QStringLiteral(" ]"));
  form.Button1->click();
  QCOMPARE(window.journal.entries.size(), 1);
  form.FormPaint();
  QCOMPARE(form.Drawing(), redrawn);
  // The text now ends in a stray bracket and cannot be scanned, so the same pixels at the first
  // size can only come from the commands of the earlier Test.
  QCOMPARE(resized(shown), drawn);
  QCOMPARE(resized(QSize(800, 600)), redrawn);
  form.New1->trigger();
  // A new picture of the empty surface is needed, as the one taken at the start has the size of
  // the smaller window.
  const QImage emptyAt800 = form.Drawing().copy();
  QVERIFY(NavyPixels(emptyAt800) < NavyPixels(drawn));
  form.FormPaint();
  QCOMPARE(form.Drawing(), emptyAt800);
  // Error 32 comes from the preview, which has cleared the surface.
  form.Memo1->setPlainText(kLines);
  // Puts a finished drawing on the surface first, so that FormPaint would have something to bring
  // back if the failing preview did not discard it.
  form.Button1->click();
  form.Memo1->setPlainText(QStringLiteral("PEN DOWN FORWARD 10 REPEAT -1 [ ] *"));
  form.Button1->click();
  QCOMPARE(window.journal.entries.last(),
           QStringLiteral("Error: Error : Number of REPEATs must be positive!"));
  form.FormPaint();
  QCOMPARE(form.Drawing(), emptyAt800);
  // Open wipes it as New does.
  form.Memo1->setPlainText(kLines);
  form.Button1->click();
  WriteBytes(Path("d.ZVO"), "*");
  window.boxes.AnswerSavePrompt(SaveAnswer::kNo);
  window.openDialog->Answer(Path("d.ZVO"));
  form.Open1->trigger();
  // Checked before and after FormPaint: Open must clear the bitmap at once, and the repaint must
  // not bring the earlier drawing back.
  QCOMPARE(form.Drawing(), emptyAt800);
  form.FormPaint();
  QCOMPARE(form.Drawing(), emptyAt800);
}

void FormZevoTest::ControlsAndActivationLeaveTheDrawing_data() {
  QTest::addColumn<bool>("inactiveColoursDiffer");
  QTest::newRow("one palette for active and inactive windows") << false;
  // Desktop themes often dim inactive windows, which makes Qt repaint a window on every switch.
  QTest::newRow("inactive windows dimmed") << true;
}

void FormZevoTest::ControlsAndActivationLeaveTheDrawing() {
  QFETCH(bool, inactiveColoursDiffer);
  const QPalette applicationPalette = QApplication::palette();
  QPalette themePalette = applicationPalette;
  if (inactiveColoursDiffer) {
    themePalette.setColor(QPalette::Inactive, QPalette::Window, Qt::darkGray);
    themePalette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::gray);
  }
  QApplication::setPalette(themePalette);
  // The palette belongs to the whole application and would reach later tests. The guard also runs
  // when a failed check returns early, and as it is declared before the window, it restores the
  // palette after the window is gone.
  const auto restorePalette =
      qScopeGuard([&applicationPalette] { QApplication::setPalette(applicationPalette); });
  ProgramWindowsFixture window;
  TFormZevo& form = window.form;
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  form.Memo1->setPlainText(kLines);
  // Taken before the Test, when the navy pixels are those of the empty surface.
  const int label = NavyPixels(form.Drawing());
  form.Button1->click();
  const int drawn = NavyPixels(form.Drawing());
  QVERIFY(drawn > label + 100);
  // repaint() paints at once instead of queueing, so every control is really drawn over or beside
  // the bitmap before the count. The short wait after the loop lets paint events that follow from
  // it arrive too.
  for (QWidget* control : {static_cast<QWidget*>(form.Button1), static_cast<QWidget*>(form.Button2),
                           static_cast<QWidget*>(form.Memo1), static_cast<QWidget*>(form.Brick1),
                           static_cast<QWidget*>(form.Image1)}) {
    control->repaint();
  }
  QTest::qWait(20);
  QCOMPARE(NavyPixels(form.Drawing()), drawn);
  // A second window takes the activation away and the main window takes it back, so it is drawn in
  // its inactive and its active state. Both waits are needed, otherwise the count could come
  // before the switch.
  QWidget other;
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QTest::qWait(20);
  QCOMPARE(NavyPixels(form.Drawing()), drawn);
}

}  // namespace zevo

// Supplies main() with the application object and runs the private slots. The moc file included
// after it is required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(zevo::FormZevoTest)
#include "FormZevoTest.moc"
