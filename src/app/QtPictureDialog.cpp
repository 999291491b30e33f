// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog leaves the question before replacing a file to the caller, which asks it by the
// name the picture gets once its extension is added.
#include "app/QtPictureDialog.h"

#include <QFileDialog>
#include <QStringList>

#include "app/AppTexts.h"
#include "app/Translated.h"

namespace zevo {

std::optional<PictureAnswer> QtPictureDialog::Execute(const QString& caption,
                                                      const QString& proposed) {
  const QString filterList = Translated(texts::kPictureFilter);
  const QStringList filters = filterList.split(QStringLiteral(";;"));
  QString filter = filters.front();
  const QString fileName = QFileDialog::getSaveFileName(&parent_, caption, proposed, filterList,
                                                        &filter, QFileDialog::DontConfirmOverwrite);
  if (fileName.isEmpty()) return std::nullopt;
  return PictureAnswer{fileName, static_cast<int>(filters.indexOf(filter))};
}

}  // namespace zevo
