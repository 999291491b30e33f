// SPDX-License-Identifier: GPL-3.0-or-later
// The windows when memory runs out in the middle of an action: the default error box says so, the
// program's text stays, and the next action works again.
#include <QPushButton>
#include <QTest>
#include "LimitedAllocation.h"
#include "ProgramWindowsFixture.h"

namespace zevo {

class OutOfMemoryTest : public QObject {
  Q_OBJECT

 private slots:
  void TestWhosePreviewCannotFitShowsTheBoxAndGoesOn();
};

void OutOfMemoryTest::TestWhosePreviewCannotFitShowsTheBoxAndGoesOn() {
  ProgramWindowsFixture windows;
  TFormZevo& form = windows.form;
  TFormBrick& brick = windows.brick;
  DialogJournal& journal = windows.journal;
  // Polygons turned a degree apart: a quarter of a million distinct strokes for the preview's path.
  const QString program =
      QStringLiteral("PEN DOWN\nREPEAT 0 [ REPEAT 0 [ FORWARD 10 RIGHT 7 ] FORWARD 3 RIGHT 1 ]\n*");
  form.Memo1->setPlainText(program);
  form.FormPaint();

  test::largestAllocation = 64 * 1024;
  form.Button1->click();
  test::largestAllocation = SIZE_MAX;
  QCOMPARE(journal.entries, QStringList({"ZEVO: out of memory"}));
  QCOMPARE(form.Memo1->toPlainText(), program);

  form.Button1->click();
  QCOMPARE(journal.entries.size(), 1);
  QVERIFY(!brick.Paper->Preview().Empty());
  QCOMPARE(form.Memo1->toPlainText(), program);
}

}  // namespace zevo

QTEST_MAIN(zevo::OutOfMemoryTest)
#include "OutOfMemoryTest.moc"
