// SPDX-License-Identifier: GPL-3.0-or-later
// The document dialogs: one filter, default extension, and the open and save rules.
#include "app/QtFileDialog.h"

#include <QFileInfo>
#include <QLineEdit>
#include <optional>

#include "app/AppTexts.h"
#include "app/Settings.h"
#include "app/Translated.h"

namespace zevo {

QtFileDialog::QtFileDialog(QWidget& parent, Kind kind, const QString& objectName)
    : dialog_(new QFileDialog(&parent)) {
  dialog_->setObjectName(objectName);
  // Modal to its window alone: the brick window's "Cancel transfer" stays at hand.
  dialog_->setWindowModality(Qt::WindowModal);
  dialog_->setDefaultSuffix(QString::fromLatin1(texts::kDefaultExtension));
  // The filter shows its own description; the pattern behind it stays hidden.
  dialog_->setOption(QFileDialog::HideNameFilterDetails);
  dialog_->setNameFilter(QStringLiteral("%1 (%2)").arg(Translated(texts::kDocumentFilter),
                                                       QString::fromLatin1(kDocumentPattern)));
  if (kind == Kind::kOpen) {
    dialog_->setAcceptMode(QFileDialog::AcceptOpen);
    dialog_->setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog_->setAcceptMode(QFileDialog::AcceptSave);
    dialog_->setFileMode(QFileDialog::AnyFile);
  }
}

bool QtFileDialog::Execute() {
  if (!FileName().isEmpty()) {
    const QFileInfo start(FileName());
    dialog_->setDirectory(start.absolutePath());
    dialog_->selectFile(start.fileName());
  } else {
    // Without a name (after New, or at start-up) the dialog starts in the folder of the document
    // last opened or saved, also in an earlier run.
    if (const std::optional<QString> folder = Settings().LastFolder()) {
      dialog_->setDirectory(*folder);
    }
    // It starts with an empty name field, not with the name chosen last, which would be a click
    // away from replacing the previous document.
    if (auto* nameField = dialog_->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
      nameField->clear();
    }
  }
  if (dialog_->exec() != QDialog::Accepted || dialog_->selectedFiles().isEmpty()) return false;
  const QFileInfo chosen(dialog_->selectedFiles().constFirst());
  SetFileName(chosen.absoluteFilePath());
  Settings().SetLastFolder(chosen.absolutePath());
  return true;
}

}  // namespace zevo
