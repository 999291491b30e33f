// SPDX-License-Identifier: GPL-3.0-or-later
// The code page between bytes and QString, and where a text first holds a character it cannot
// store.
#include "app/Windows1252.h"

#include <QList>

namespace zevo {

// Converts text one character at a time, with the mapping itself left to the CodePage functions.
// Encoding either stops at the first character without a byte or puts a placeholder in its place.
QString DecodeWindows1252(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char byte : bytes) {
    text.append(QChar(static_cast<char16_t>(CodePageCharacter(static_cast<unsigned char>(byte)))));
  }
  return text;
}

EncodedText EncodeWindows1252(QStringView text) {
  EncodedText encoded;
  encoded.bytes.reserve(static_cast<std::size_t>(text.size()));
  int line = 1;
  int column = 0;
  // UCS-4 makes a surrogate pair one character, so it counts as one column.
  for (const char32_t character : text.toUcs4()) {
    ++column;
    const std::optional<char> byte = CodePageByte(character);
    if (!byte) {
      // The bytes end before this character, so callers must check unstorable first.
      encoded.unstorable = UnstorableCharacter{character, line, column};
      return encoded;
    }
    encoded.bytes.push_back(*byte);
    if (character == U'\n') {
      ++line;
      column = 0;
    }
  }
  return encoded;
}

std::string EncodeWithPlaceholders(QStringView text) {
  const QList<uint> characters = text.toUcs4();
  return CodePageBytes(std::u32string(characters.begin(), characters.end()));
}

}  // namespace zevo
