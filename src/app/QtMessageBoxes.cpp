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

}  // namespace

void QtMessageBoxes::ShowError(const std::string& text) {
  ShowErrorBox(texts::kErrorCaption, text);
}

void QtMessageBoxes::ShowDefaultError(const std::string& text) {
  ShowErrorBox(texts::kDefaultErrorCaption, text);
}

bool QtMessageBoxes::ConfirmSave() {
  QMessageBox box(QMessageBox::Question, QString::fromLatin1(texts::kConfirmCaption),
                  QString::fromLatin1(texts::kSavePrompt), QMessageBox::NoButton,
                  QApplication::activeWindow());
  QPushButton* yes = box.addButton(QString::fromLatin1(texts::kYesButton), QMessageBox::YesRole);
  box.addButton(QString::fromLatin1(texts::kNoButton), QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.exec();
  return box.clickedButton() == yes;
}

}  // namespace zevo
