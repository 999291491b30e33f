// SPDX-License-Identifier: GPL-3.0-or-later
// The real message boxes, answered by a timer: captions, icons, texts and buttons.
#include "app/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace zevo {
namespace {

// Opens the real message boxes and checks what they show and which answer they return. A box
// blocks its caller until it closes, so AnswerBox has to be called first: its timer fires in the
// box's event loop, fills the SeenBox and closes the box. The test reads the SeenBox afterwards,
// so it must live until then.
struct SeenBox {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
};

// Waits for the modal box, notes what it shows and clicks the button with the given text; "Esc"
// presses the Escape key, "close" the box's close button.
void AnswerBox(SeenBox& seen, const QString& click) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, &seen, click] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // No message box is open yet; the next tick, 10 ms later, looks again.
    if (box == nullptr) return;
    seen = {box->windowTitle(), box->text(), box->icon(), {}};
    for (QAbstractButton* button : box->buttons()) {
      // A box can hold hidden buttons; only those a user would see are noted.
      if (button->isVisibleTo(box)) seen.buttons << button->text();
    }
    if (click == QStringLiteral("Esc")) {
      QTest::keyClick(box, Qt::Key_Escape);
    } else if (click == QStringLiteral("close")) {
      box->close();
    } else {
      for (QAbstractButton* button : box->buttons()) {
        // The text has to match exactly, including the & of the shortcut, as in "&Yes"; otherwise
        // the box stays open.
        if (button->text() == click) button->click();
      }
    }
    // deleteLater leaves the timer alive until control is back in the event loop, so it can still
    // be stopped here, and no second tick answers another box.
    timer->deleteLater();
    timer->stop();
  });
  timer->start();
}

}  // namespace

class QtMessageBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void ErrorBoxes_data();
  void ErrorBoxes();
  void SavePromptAnswers_data();
  void SavePromptAnswers();
};

void QtMessageBoxesTest::ErrorBoxes_data() {
  QTest::addColumn<bool>("defaultBox");
  QTest::addColumn<QString>("caption");
  QTest::newRow("front end") << false << "Error";
  QTest::newRow("default") << true << "ZEVO";
}

void QtMessageBoxesTest::ErrorBoxes() {
  QFETCH(bool, defaultBox);
  QtMessageBoxes boxes;
  SeenBox seen;
  AnswerBox(seen, QStringLiteral("OK"));
  if (defaultBox) {
    boxes.ShowDefaultError(Phrase::Verbatim("Cannot open file HELP1.txt"));
  } else {
    boxes.ShowError(Phrase::Verbatim("Error : Code error"));
  }
  QTEST(seen.caption, "caption");
  QCOMPARE(seen.text, defaultBox ? QStringLiteral("Cannot open file HELP1.txt")
                                 : QStringLiteral("Error : Code error"));
  QCOMPARE(seen.icon, QMessageBox::Critical);
  QCOMPARE(seen.buttons, QStringList({"OK"}));
}

void QtMessageBoxesTest::SavePromptAnswers_data() {
  QTest::addColumn<QString>("click");
  QTest::addColumn<SaveAnswer>("answer");
  QTest::newRow("yes") << "&Yes" << SaveAnswer::kYes;
  QTest::newRow("no") << "&No" << SaveAnswer::kNo;
  // Escape and the close button both give kCancel, although the box shows only Yes and No.
  QTest::newRow("escape") << "Esc" << SaveAnswer::kCancel;
  QTest::newRow("close box") << "close" << SaveAnswer::kCancel;
}

void QtMessageBoxesTest::SavePromptAnswers() {
  QFETCH(QString, click);
  QtMessageBoxes boxes;
  SeenBox seen;
  AnswerBox(seen, click);
  QTEST(boxes.ConfirmSave(), "answer");
  QCOMPARE(seen.caption, QStringLiteral("Confirm"));
  QCOMPARE(seen.text, QStringLiteral("Do you want to save?"));
  QCOMPARE(seen.icon, QMessageBox::Question);
  QCOMPARE(seen.buttons, QStringList({"&Yes", "&No"}));
}

}  // namespace zevo

QTEST_MAIN(zevo::QtMessageBoxesTest)
#include "QtMessageBoxesTest.moc"
