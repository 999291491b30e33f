// SPDX-License-Identifier: GPL-3.0-or-later
// The slot dialog: the radio group, "OK" keeps the choice, "Cancel" goes back, the close box
// stores and restores nothing.
#include "app/FormSlot.h"

#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "app/DesignScale.h"

namespace zevo {

// Exercises the two values TFormSlot holds: the radio group's current index and the confirmed
// selection.SelectedSlot, both counted from 0, so "Slot 3" is 2. The tests set the first, leave
// the dialog in one of three ways and compare both values. One test runs the dialog in its own
// event loop, the others call it directly without showing it.
class FormSlotTest : public QObject {
  Q_OBJECT

 private slots:
  void IsTheDesignedDialog();
  void OkCancelAndCloseBox_data();
  void OkCancelAndCloseBox();
  void ShowsModally();
};

void FormSlotTest::IsTheDesignedDialog() {
  TFormSlot form;
  QCOMPARE(form.windowTitle(), QStringLiteral("Brick"));
  QCOMPARE(form.RadioGroup1->title(), QStringLiteral("Programm-slot"));
  QStringList items;
  for (const QRadioButton* item : form.RadioGroup1->findChildren<QRadioButton*>()) {
    items << item->text();
  }
  QCOMPARE(items, QStringList({"Slot 1", "Slot 2", "Slot 3", "Slot 4", "Slot 5"}));
  QCOMPARE(form.Button1->text(), QStringLiteral("OK"));
  QCOMPARE(form.Button2->text(), QStringLiteral("Cancel"));
  QCOMPARE(form.ItemIndex(), 0);
  QCOMPARE(form.selection.SelectedSlot, 0);
  const QSize client = DesignScale::OfPrimaryScreen().Size(388, 210);
  // Size, minimum and maximum are all equal, so the dialog cannot be resized.
  QCOMPARE(form.size(), client);
  QCOMPARE(form.minimumSize(), client);
  QCOMPARE(form.maximumSize(), client);
  QVERIFY(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

void FormSlotTest::OkCancelAndCloseBox_data() {
  // Qt Test runs the function of the same name once per row; the column names must match the
  // strings in its QFETCH and QTEST.
  QTest::addColumn<int>("chosen");
  QTest::addColumn<QString>("closedBy");
  QTest::addColumn<int>("itemIndex");
  QTest::addColumn<int>("selectedSlot");
  QTest::newRow("Slot 5 and OK") << 4 << "OK" << 4 << 4;
  // The test confirms index 1 first, so choosing 2 and cancelling brings both values back to 1.
  QTest::newRow("Slot 3 and Cancel") << 2 << "Cancel" << 1 << 1;
  // The close box keeps the new choice for the transfers, and SelectedSlot for a later Cancel.
  QTest::newRow("Slot 4 and the close box") << 3 << "close box" << 3 << 1;
}

void FormSlotTest::OkCancelAndCloseBox() {
  QFETCH(int, chosen);
  QFETCH(QString, closedBy);
  TFormSlot form;
  // Confirms a slot other than the initial 0, so that going back to the stored choice differs from
  // a reset.
  form.SetItemIndex(1);
  form.Button1Click();
  form.SetItemIndex(chosen);
  if (closedBy == "OK") {
    form.Button1->click();
  } else if (closedBy == "Cancel") {
    form.Button2->click();
  } else {
    form.reject();
  }
  QTEST(static_cast<int>(form.ItemIndex()), "itemIndex");
  QTEST(form.selection.SelectedSlot, "selectedSlot");
}

void FormSlotTest::ShowsModally() {
  TFormSlot form;
  bool wasModal = false;
  // Queued before exec(), which blocks; the timer fires inside the dialog's own event loop.
  QTimer::singleShot(0, &form, [&] {
    wasModal = form.isModal() && form.isVisible();
    form.findChildren<QRadioButton*>().at(2)->click();
    // This click also ends exec(); without it the test would hang.
    form.Button1->click();
  });
  form.exec();
  QVERIFY(wasModal);
  QCOMPARE(form.ItemIndex(), 2);
  QCOMPARE(form.selection.SelectedSlot, 2);
}

}  // namespace zevo

QTEST_MAIN(zevo::FormSlotTest)
#include "FormSlotTest.moc"
