// SPDX-License-Identifier: GPL-3.0-or-later
// The document dialogs: their filter in any letter case, the default extension, open and save
// rules.
#include "app/QtFileDialog.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace zevo {

// Checks QtFileDialog through the QFileDialog that Dialog() gives access to: settings are read
// from it directly, and Execute is run for real. Execute blocks until the dialog closes, so a
// zero-delay timer has to be started before each call; it fires in the dialog's event loop, notes
// what is shown, and accepts or rejects. The folder chosen last outlives the dialog object, which
// the last test relies on.
class QtFileDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void FilterMatchesZvoInAnyLetterCase_data();
  void FilterMatchesZvoInAnyLetterCase();
  void OpenAndSaveRules();
  void ExecuteGivesTheChosenFullName();
  void ADialogWithoutANameStartsInTheFolderLastChosen();
};

void QtFileDialogTest::FilterMatchesZvoInAnyLetterCase_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("shown");
  QTest::newRow("upper") << "SQUARE.ZVO" << true;
  QTest::newRow("lower") << "square.zvo" << true;
  QTest::newRow("mixed") << "Square.Zvo" << true;
  QTest::newRow("other extension") << "square.txt" << false;
  QTest::newRow("extension inside") << "square.zvo.bak" << false;
}

void QtFileDialogTest::FilterMatchesZvoInAnyLetterCase() {
  QFETCH(QString, name);
  QWidget parent;
  QtFileDialog dialog(parent, QtFileDialog::Kind::kOpen, QStringLiteral("OpenDialog1"));
  QCOMPARE(dialog.Dialog().nameFilters(),
           QStringList({QStringLiteral("*.ZVO (ZEVO-Files) (%1)").arg(kDocumentPattern)}));
  // Qt then shows the filter without the pattern in brackets, although the filter string still
  // carries it.
  QVERIFY(dialog.Dialog().testOption(QFileDialog::HideNameFilterDetails));
  // The pattern decides by itself, whether the file system is case-sensitive or not.
  QTEST(QDir::match(QString::fromLatin1(kDocumentPattern), name), "shown");
}

void QtFileDialogTest::OpenAndSaveRules() {
  QWidget parent;
  QtFileDialog open(parent, QtFileDialog::Kind::kOpen, QStringLiteral("OpenDialog1"));
  QtFileDialog save(parent, QtFileDialog::Kind::kSave, QStringLiteral("SaveDialog1"));
  QCOMPARE(open.Dialog().objectName(), QStringLiteral("OpenDialog1"));
  QCOMPARE(open.Dialog().parent(), &parent);
  QCOMPARE(open.Dialog().fileMode(), QFileDialog::ExistingFile);
  QCOMPARE(open.Dialog().acceptMode(), QFileDialog::AcceptOpen);
  QCOMPARE(save.Dialog().fileMode(), QFileDialog::AnyFile);
  QCOMPARE(save.Dialog().acceptMode(), QFileDialog::AcceptSave);
  // With this option off, Qt asks before an existing file is chosen for saving.
  QVERIFY(!save.Dialog().testOption(QFileDialog::DontConfirmOverwrite));
  for (QtFileDialog* dialog : {&open, &save}) {
    // Qt appends this suffix to a name given without one, so "drawing" becomes "drawing.ZVO" in
    // the next test.
    QCOMPARE(dialog->Dialog().defaultSuffix(), QStringLiteral("ZVO"));
  }
}

void QtFileDialogTest::ExecuteGivesTheChosenFullName() {
  QTemporaryDir dir;
  QWidget parent;
  QtFileDialog save(parent, QtFileDialog::Kind::kSave, QStringLiteral("SaveDialog1"));
  // The test selects files and closes the dialog from code, which needs Qt's own dialog rather
  // than the platform's.
  save.Dialog().setOption(QFileDialog::DontUseNativeDialog);
  save.SetFileName(dir.filePath(QStringLiteral("start.ZVO")));
  QString shownDirectory;
  QTimer::singleShot(0, &save.Dialog(), [&] {
    shownDirectory = save.Dialog().directory().absolutePath();
    save.Dialog().selectFile(QStringLiteral("drawing"));
    // QFileDialog makes accept protected, so it is called by name through the meta-object; reject
    // is public and can be called directly.
    QMetaObject::invokeMethod(&save.Dialog(), "accept");
  });
  QVERIFY(save.Execute());
  // The folder shown comes from the path of the name set before, start.ZVO in the temporary
  // folder.
  QCOMPARE(shownDirectory, QDir(dir.path()).absolutePath());
  QCOMPARE(save.FileName(), QDir(dir.path()).absoluteFilePath(QStringLiteral("drawing.ZVO")));
  // Cancelling keeps the name.
  QTimer::singleShot(0, &save.Dialog(), [&] { save.Dialog().reject(); });
  QVERIFY(!save.Execute());
  QCOMPARE(save.FileName(), QDir(dir.path()).absoluteFilePath(QStringLiteral("drawing.ZVO")));
  // Without a name the dialog offers none, not the name chosen last.
  save.SetFileName(QString());
  QStringList offered;
  QTimer::singleShot(0, &save.Dialog(), [&] {
    offered = save.Dialog().selectedFiles();
    save.Dialog().reject();
  });
  QVERIFY(!save.Execute());
  // With nothing selected, a dialog in AnyFile mode reports its current folder as the selection.
  // The folder alone therefore means that no name was offered.
  QCOMPARE(offered, QStringList(QDir(dir.path()).absolutePath()));
}

// Also in a later run: the folder is kept in the settings, which the test's environment puts in a
// folder of its own.
void QtFileDialogTest::ADialogWithoutANameStartsInTheFolderLastChosen() {
  QTemporaryDir dir;
  QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("drawings")));
  const QString drawings = QDir(dir.path()).absoluteFilePath(QStringLiteral("drawings"));
  {
    // The inner scope destroys the first dialog and its parent before the second is made, so the
    // folder cannot be passed on through either object.
    QWidget parent;
    QtFileDialog save(parent, QtFileDialog::Kind::kSave, QStringLiteral("SaveDialog1"));
    save.Dialog().setOption(QFileDialog::DontUseNativeDialog);
    save.SetFileName(QDir(drawings).filePath(QStringLiteral("start.ZVO")));
    QTimer::singleShot(0, &save.Dialog(),
                       [&] { QMetaObject::invokeMethod(&save.Dialog(), "accept"); });
    QVERIFY(save.Execute());
  }
  QWidget parent;
  // This dialog is of the other kind and is given no name, so a folder chosen while saving has to
  // serve for opening too.
  QtFileDialog open(parent, QtFileDialog::Kind::kOpen, QStringLiteral("OpenDialog1"));
  open.Dialog().setOption(QFileDialog::DontUseNativeDialog);
  QString shownDirectory;
  QTimer::singleShot(0, &open.Dialog(), [&] {
    shownDirectory = open.Dialog().directory().absolutePath();
    open.Dialog().reject();
  });
  QVERIFY(!open.Execute());
  QCOMPARE(shownDirectory, drawings);
}

}  // namespace zevo

QTEST_MAIN(zevo::QtFileDialogTest)
#include "QtFileDialogTest.moc"
