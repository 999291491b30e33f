// SPDX-License-Identifier: GPL-3.0-or-later
// A name typed without extension gets the chosen filter's, so that the file says what it holds.
#include "app/PictureChoice.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "app/AppTexts.h"
#include "host/ActionError.h"
#include "qtcanvas/WholeFile.h"

namespace zevo {

PictureChoice ChoosePicture(const QString& fileName, int filterIndex) {
  const PictureFormat format = filterIndex == 1 ? PictureFormat::kSvg : PictureFormat::kPng;
  const QString extension =
      format == PictureFormat::kSvg ? QStringLiteral(".svg") : QStringLiteral(".png");
  const bool bare = QFileInfo(fileName).suffix().isEmpty();
  return {bare ? fileName + extension : fileName, format};
}

void WritePicture(const QString& fileName, const QByteArray& bytes, const char* cannot) {
  const std::optional<std::string> failure =
      bytes.isEmpty() ? std::optional<std::string>(texts::kCannotEncodePicture)
                      : WriteWholeFile(QFile::encodeName(fileName).toStdString(),
                                       std::string_view(bytes.constData(),
                                                        static_cast<std::size_t>(bytes.size())));
  if (failure) throw ActionError(cannot + fileName.toStdString() + ": " + *failure);
}

std::optional<PictureChoice> AskForPicture(QWidget* parent, const QString& caption) {
  const QString filterList = QString::fromLatin1(texts::kPictureFilter);
  const QStringList filters = filterList.split(QStringLiteral(";;"));
  QString filter = filters.front();
  const QString fileName =
      QFileDialog::getSaveFileName(parent, caption, QString(), filterList, &filter);
  if (fileName.isEmpty()) return std::nullopt;
  return ChoosePicture(fileName, static_cast<int>(filters.indexOf(filter)));
}

}  // namespace zevo
