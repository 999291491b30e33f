// SPDX-License-Identifier: GPL-3.0-or-later
// Modal boxes built from the program's texts, in the user's language.
#include "app/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/AppTexts.h"
#include "app/Translated.h"

namespace zevo {
namespace {

void ShowErrorBox(const TableText& caption, const Phrase& text) {
  QMessageBox box(QMessageBox::Critical, Translated(caption), Translated(text),
                  QMessageBox::NoButton, QApplication::activeWindow());
  box.setDefaultButton(box.addButton(Translated(texts::kOkButton), QMessageBox::AcceptRole));
  box.exec();
}

// "&Yes" and "&No", "&No" the default; the answer is yes only when "&Yes" was clicked.
bool AskYesOrNo(const QString& question) {
  QMessageBox box(QMessageBox::Question, Translated(texts::kConfirmCaption), question,
                  QMessageBox::NoButton, QApplication::activeWindow());
  QPushButton* yes = box.addButton(Translated(texts::kYesButton), QMessageBox::YesRole);
  QPushButton* no = box.addButton(Translated(texts::kNoButton), QMessageBox::NoRole);
  box.setDefaultButton(no);
  box.exec();
  return box.clickedButton() == yes;
}

}  // namespace

void QtMessageBoxes::ShowError(const Phrase& text) {
  ShowErrorBox(texts::kErrorCaption, text);
}

void QtMessageBoxes::ShowDefaultError(const Phrase& text) {
  ShowErrorBox(texts::kDefaultErrorCaption, text);
}

// The box shows "&Yes" and "&No" only. Esc and the close box press a hidden escape button, so that
// leaving the box without an answer keeps the document instead of counting as "&No".
SaveAnswer QtMessageBoxes::ConfirmSave() {
  QMessageBox box(QMessageBox::Question, Translated(texts::kConfirmCaption),
                  Translated(texts::kSavePrompt), QMessageBox::NoButton,
                  QApplication::activeWindow());
  QPushButton* yes = box.addButton(Translated(texts::kYesButton), QMessageBox::YesRole);
  QPushButton* no = box.addButton(Translated(texts::kNoButton), QMessageBox::NoRole);
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  cancel->hide();
  box.setEscapeButton(cancel);
  box.setDefaultButton(yes);
  box.exec();
  if (box.clickedButton() == yes) return SaveAnswer::kYes;
  if (box.clickedButton() == no) return SaveAnswer::kNo;
  return SaveAnswer::kCancel;
}

// Esc and the close box answer "&No": the transfer goes on.
bool QtMessageBoxes::ConfirmCancelTransfer(const QString& question) {
  return AskYesOrNo(question);
}

// Esc and the close box answer "&No": the file stays.
bool QtMessageBoxes::ConfirmReplace(const QString& question) {
  return AskYesOrNo(question);
}

}  // namespace zevo
