// SPDX-License-Identifier: GPL-3.0-or-later
// The host loop over Qt: posted tasks run after the action, in order, each behind its own guard.
#include "app/QtHostLoop.h"

#include <QTest>

#include "ScriptedDialogs.h"
#include "host/ActionError.h"

namespace zevo {

// Checks that QtHostLoop holds posted tasks back until messages are processed, and that a task
// which throws does not stop the next one. The error text is read from the journal of the scripted
// message boxes.
class QtHostLoopTest : public QObject {
  Q_OBJECT

 private slots:
  void PostedTasksRunLaterInOrder();
  void AnErrorInATaskGoesToTheDefaultErrorBox();
};

void QtHostLoopTest::PostedTasksRunLaterInOrder() {
  DialogJournal journal;
  ScriptedMessageBoxes boxes(journal);
  QObject context;
  QtHostLoop loop(context, boxes);
  QStringList ran;
  loop.Post([&] { ran << "first"; });
  loop.Post([&] {
    ran << "second";
    loop.Post([&] { ran << "posted by second"; });
  });
  QVERIFY(ran.isEmpty());
  loop.ProcessPendingMessages();
  // Compares only the first two entries, since a task posted by a running task may come in this
  // pass or a later one; QTRY_COMPARE keeps the event loop running until it arrives.
  QCOMPARE(ran.mid(0, 2), QStringList({"first", "second"}));
  QTRY_COMPARE(ran.size(), 3);
  QCOMPARE(ran.last(), QStringLiteral("posted by second"));
}

void QtHostLoopTest::AnErrorInATaskGoesToTheDefaultErrorBox() {
  DialogJournal journal;
  ScriptedMessageBoxes boxes(journal);
  QObject context;
  QtHostLoop loop(context, boxes);
  bool after = false;
  loop.Post([] { throw ActionError(Phrase::Verbatim("The control refused the call")); });
  loop.Post([&] { after = true; });
  loop.ProcessPendingMessages();
  QCOMPARE(journal.entries, QStringList({"ZEVO: The control refused the call"}));
  QVERIFY(after);
}

}  // namespace zevo

QTEST_MAIN(zevo::QtHostLoopTest)
#include "QtHostLoopTest.moc"
