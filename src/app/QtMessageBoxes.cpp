// SPDX-License-Identifier: GPL-3.0-or-later
// Modal boxes built from the program's texts; texts from the core are UTF-8 (plain ASCII mostly).
#include "app/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/AppTexts.h"

namespace zevo {
namespace {

void ShowErrorBox(const char* caption, const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QString::fromLatin1(caption), QString::fromStdString(text),
                  QMessageBox::NoButton, QApplication::activeWindow());
  box.setDefaultButton(
      box.addButton(QString::fromLatin1(texts::kOkButton), QMessageBox::AcceptRole));
  box.exec();
}

// "&Yes" and "&No", "&No" the default; the answer is yes only when "&Yes" was clicked.
bool AskYesOrNo(const QString& question) {
  QMessageBox box(QMessageBox::Question, QString::fromLatin1(texts::kConfirmCaption), question,
                  QMessageBox::NoButton, QApplication::activeWindow());
  QPushButton* yes = box.addButton(QString::fromLatin1(texts::kYesButton), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QString::fromLatin1(texts::kNoButton), QMessageBox::NoRole);
  box.setDefaultButton(no);
  box.exec();
  return box.clickedButton() == yes;
}

}  // namespace

void QtMessageBoxes::ShowError(const std::string& text) {
  ShowErrorBox(texts::kErrorCaption, text);
}

void QtMessageBoxes::ShowDefaultError(const std::string& text) {
  ShowErrorBox(texts::kDefaultErrorCaption, text);
}

// The box shows "&Yes" and "&No" only. Esc and the close box press a hidden escape button, so that
// leaving the box without an answer keeps the document instead of counting as "&No".
SaveAnswer QtMessageBoxes::ConfirmSave() {
  QMessageBox box(QMessageBox::Question, QString::fromLatin1(texts::kConfirmCaption),
                  QString::fromLatin1(texts::kSavePrompt), QMessageBox::NoButton,
                  QApplication::activeWindow());
  QPushButton* yes = box.addButton(QString::fromLatin1(texts::kYesButton), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QString::fromLatin1(texts::kNoButton), QMessageBox::NoRole);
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
bool QtMessageBoxes::ConfirmCancelTransfer(const std::string& question) {
  return AskYesOrNo(QString::fromStdString(question));
}

// Esc and the close box answer "&No": the file stays.
bool QtMessageBoxes::ConfirmReplace(const std::string& question) {
  return AskYesOrNo(QString::fromStdString(question));
}

}  // namespace zevo
