// SPDX-License-Identifier: GPL-3.0-or-later
// A name typed without extension gets the chosen filter's, so that the file says what it holds;
// whether a file would be replaced is asked by that name.
#include "app/PictureChoice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/AppTexts.h"
#include "app/Settings.h"
#include "app/Translated.h"
#include "host/ActionError.h"
#include "qtcanvas/WholeFile.h"

namespace zevo {

namespace {

// The format whose extension the name has, if any.
std::optional<PictureFormat> FormatOfExtension(const QString& suffix) {
  // The suffix comes without its dot, so the comparison is with "png", not ".png".
  if (suffix.compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0) return PictureFormat::kPng;
  if (suffix.compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) return PictureFormat::kSvg;
  return std::nullopt;
}

}  // namespace

// The name's own extension wins over the filter: "a.SVG" is SVG even under the PNG filter. With
// the SVG filter "a" becomes "a.svg", while "a.txt" keeps its name and still gets SVG content.
PictureChoice ChoosePicture(const QString& fileName, int filterIndex) {
  const QString suffix = QFileInfo(fileName).suffix();
  if (const std::optional<PictureFormat> named = FormatOfExtension(suffix)) {
    return {fileName, *named};
  }
  // Any index other than 1 means PNG.
  const PictureFormat format = filterIndex == 1 ? PictureFormat::kSvg : PictureFormat::kPng;
  const QString extension =
      format == PictureFormat::kSvg ? QStringLiteral(".svg") : QStringLiteral(".png");
  return {suffix.isEmpty() ? fileName + extension : fileName, format};
}

void WritePicture(const QString& fileName, const QByteArray& bytes) {
  // Checked before the file is touched, so a failed encoding cannot replace an existing picture
  // with an empty file.
  if (bytes.isEmpty()) ThrowCannotCreate(fileName, texts::kCannotEncodePicture);
  const std::optional<std::string> failure =
      WriteWholeFile(QFile::encodeName(fileName).toStdString(),
                     std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  // WriteWholeFile returns a reason only when it fails; that text goes into the message as it is.
  if (failure) ThrowCannotCreate(fileName, Phrase::Verbatim(*failure));
}

void ThrowCannotCreate(const QString& fileName, Phrase reason) {
  throw ActionError(Phrase(texts::kCannotCreateFileBecause,
                           {Phrase::Verbatim(fileName.toStdString()), std::move(reason)}));
}

QString ProposedPicture(const QString& programFile) {
  const Settings settings;
  // The argument of value_or is worked out even when a picture folder is remembered; it only
  // counts when there is none. The home folder is the last resort, for an unsaved program without
  // a last folder.
  QString folder = settings.LastPictureFolder().value_or(
      programFile.isEmpty() ? settings.LastFolder().value_or(QDir::homePath())
                            : QFileInfo(programFile).absolutePath());
  // completeBaseName drops only the last extension: "a.b.ZVO" is proposed as "a.b.png".
  const QString name = programFile.isEmpty() ? Translated(texts::kUntitledPicture)
                                             : QFileInfo(programFile).completeBaseName();
  return QDir(folder).filePath(name + QStringLiteral(".png"));
}

std::optional<PictureChoice> AskForPicture(PictureDialog& dialog, MessageBoxes& boxes,
                                           const QString& caption, const QString& programFile) {
  QString proposed = ProposedPicture(programFile);
  while (const std::optional<PictureAnswer> answer = dialog.Execute(caption, proposed)) {
    // The extension is settled before the existence check, so the question names the file that
    // will be written: "a" asks about "a.png".
    const PictureChoice choice = ChoosePicture(answer->fileName, answer->filterIndex);
    const QFileInfo file(choice.fileName);
    const QString question = Translated(texts::kReplacePrompt).arg(choice.fileName);
    if (!file.exists() || boxes.ConfirmReplace(question)) {
      // The folder is remembered once a choice is accepted, before the picture is written;
      // cancelling leaves the setting alone.
      Settings().SetLastPictureFolder(file.absolutePath());
      return choice;
    }
    // After a refusal the dialog opens again at the refused name, extension included, instead of
    // the first proposal.
    proposed = choice.fileName;
  }
  return std::nullopt;
}

}  // namespace zevo
