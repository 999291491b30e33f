// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog leaves the question before replacing a file to the caller, which asks it by the
// name the picture gets once its extension is added.
#include "app/QtPictureDialog.h"

#include <QFileDialog>
#include <QStringList>

#include "app/AppTexts.h"
#include "app/Translated.h"

namespace zevo {

// Modal to its window alone: asked from the main window, it leaves the brick window's "Cancel
// transfer" at hand.
std::optional<PictureAnswer> QtPictureDialog::Execute(const QString& caption,
                                                      const QString& proposed) {
  const QString filterList = Translated(texts::kPictureFilter);
  const QStringList filters = filterList.split(QStringLiteral(";;"));
  QFileDialog dialog(&parent_, caption, proposed, filterList);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.selectNameFilter(filters.front());
  dialog.setWindowModality(Qt::WindowModal);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return PictureAnswer{dialog.selectedFiles().front(),
                       static_cast<int>(filters.indexOf(dialog.selectedNameFilter()))};
}

}  // namespace zevo
