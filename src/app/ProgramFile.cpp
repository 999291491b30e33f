// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing program documents byte for byte.
#include "app/ProgramFile.h"

#include <QFile>
#include <optional>
#include <string>

#include "app/AppTexts.h"
#include "app/Windows1252.h"
#include "host/ActionError.h"
#include "language/ProgramFileLimit.h"
#include "language/ProgramText.h"
#include "language/Utf8Document.h"
#include "qtcanvas/WholeFile.h"

namespace zevo {
namespace {

constexpr qint64 kLimit = static_cast<qint64>(kLargestProgramFile);

// The file's bytes up to one byte more than a program file may hold, which tells a file that is
// too large; a pipe may take several reads, a device without end is not read to its end.
QByteArray ReadUpToLimit(QFile& file) {
  QByteArray bytes;
  while (bytes.size() <= kLimit) {
    const QByteArray part = file.read(kLimit + 1 - bytes.size());
    if (part.isEmpty()) break;
    bytes += part;
  }
  return bytes;
}

Phrase Verbatim(const QString& text) {
  return Phrase::Verbatim(text.toStdString());
}

[[noreturn]] void ThrowFileError(const TableText& cannot, const QString& fileName) {
  throw ActionError(Phrase(cannot, {Verbatim(fileName)}));
}

[[noreturn]] void ThrowUnstorable(const QString& fileName, const UnstorableCharacter& where) {
  throw ActionError(Phrase(texts::kUnstorableCharacter,
                           {Verbatim(fileName), Verbatim(QString::fromUcs4(&where.character, 1)),
                            Verbatim(QStringLiteral("%1").arg(
                                static_cast<unsigned>(where.character), 4, 16, QLatin1Char('0'))),
                            Phrase::Number(where.line), Phrase::Number(where.column)}));
}

}  // namespace

QString ReadProgramFile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) ThrowFileError(texts::kCannotOpenFile, fileName);
  const QByteArray bytes = ReadUpToLimit(file);
  if (file.error() != QFileDevice::NoError) ThrowFileError(texts::kCannotOpenFile, fileName);
  if (bytes.size() > kLimit) throw ActionError(texts::kTextExceedsMemoCapacity);
  const std::string text = ReadProgramText(std::string_view(bytes.constData(), bytes.size()));
  // A file from an editor that writes UTF-8 shows its characters; Save writes the code page.
  const std::optional<std::u32string> characters = Utf8Characters(text);
  const QString decoded =
      characters ? QString::fromUcs4(characters->data(), static_cast<qsizetype>(characters->size()))
                 : DecodeWindows1252(text);
  return QString(decoded).replace(QString::fromLatin1(kLineBreak.data(), 2), "\n");
}

void WriteProgramFile(const QString& fileName, const QString& text) {
  const EncodedText encoded = EncodeWindows1252(text);
  if (encoded.unstorable) ThrowUnstorable(fileName, *encoded.unstorable);
  std::string bytes;
  bytes.reserve(encoded.bytes.size() + encoded.bytes.size() / 8);
  for (const char byte : encoded.bytes) {
    if (byte == '\n') {
      bytes += kLineBreak;
    } else {
      bytes += byte;
    }
  }
  if (WriteWholeFile(QFile::encodeName(fileName).toStdString(), bytes)) {
    ThrowFileError(texts::kCannotCreateFile, fileName);
  }
}

}  // namespace zevo
