// SPDX-License-Identifier: GPL-3.0-or-later
// Modal boxes built from the program's texts, in the user's language. Each call returns once its
// box has been answered.
#include "app/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/AppTexts.h"
#include "app/Translated.h"

namespace zevo {
namespace {

// The window a box goes over: the one it was given while that is shown, else the active one.
QWidget* Owner(QWidget* over) {
  return over != nullptr && over->isVisible() ? over : QApplication::activeWindow();
}

// A box over the window it was given is modal to that window alone; any other blocks every window.
void ShowModal(QMessageBox& box, QWidget* over) {
  if (over != nullptr && box.parentWidget() == over) box.setWindowModality(Qt::WindowModal);
  box.exec();
}

void ShowErrorBox(const TableText& caption, const Phrase& text, QWidget* over) {
  QMessageBox box(QMessageBox::Critical, Translated(caption), Translated(text),
                  QMessageBox::NoButton, Owner(over));
  box.setDefaultButton(box.addButton(Translated(texts::kOkButton), QMessageBox::AcceptRole));
  ShowModal(box, over);
}

// "&Yes" and "&No", "&No" the default; the answer is yes only when "&Yes" was clicked.
bool AskYesOrNo(const QString& question, QWidget* over) {
  QMessageBox box(QMessageBox::Question, Translated(texts::kConfirmCaption), question,
                  QMessageBox::NoButton, Owner(over));
  QPushButton* yes = box.addButton(Translated(texts::kYesButton), QMessageBox::YesRole);
  QPushButton* no = box.addButton(Translated(texts::kNoButton), QMessageBox::NoRole);
  box.setDefaultButton(no);
  ShowModal(box, over);
  return box.clickedButton() == yes;
}

}  // namespace

void QtMessageBoxes::ShowError(const Phrase& text) {
  ShowErrorBox(texts::kErrorCaption, text, over_);
}

void QtMessageBoxes::ShowDefaultError(const Phrase& text) {
  ShowErrorBox(texts::kDefaultErrorCaption, text, over_);
}

// The box shows "&Yes" and "&No" only. Esc and the close box press a hidden escape button, so that
// leaving the box without an answer keeps the document instead of counting as "&No".
SaveAnswer QtMessageBoxes::ConfirmSave() {
  QMessageBox box(QMessageBox::Question, Translated(texts::kConfirmCaption),
                  Translated(texts::kSavePrompt), QMessageBox::NoButton, Owner(over_));
  QPushButton* yes = box.addButton(Translated(texts::kYesButton), QMessageBox::YesRole);
  QPushButton* no = box.addButton(Translated(texts::kNoButton), QMessageBox::NoRole);
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  cancel->hide();
  box.setEscapeButton(cancel);
  box.setDefaultButton(yes);
  ShowModal(box, over_);
  if (box.clickedButton() == yes) return SaveAnswer::kYes;
  if (box.clickedButton() == no) return SaveAnswer::kNo;
  return SaveAnswer::kCancel;
}

// Esc and the close box answer "&No": the transfer goes on.
bool QtMessageBoxes::ConfirmCancelTransfer(const QString& question) {
  return AskYesOrNo(question, over_);
}

// Esc and the close box answer "&No": the file stays.
bool QtMessageBoxes::ConfirmReplace(const QString& question) {
  return AskYesOrNo(question, over_);
}

}  // namespace zevo
