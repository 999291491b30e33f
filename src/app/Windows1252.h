// SPDX-License-Identifier: GPL-3.0-or-later
// The 8-bit code page of program documents (see language/CodePage.h) between bytes and QString.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <string>
#include <string_view>

#include "language/CodePage.h"

namespace zevo {

// Where a text holds a character that the code page cannot store.
struct UnstorableCharacter {
  char32_t character;
  int line;    // 1-based, counted by '\n'
  int column;  // 1-based, in characters
};

QString DecodeWindows1252(std::string_view bytes);

// Every character to its byte; the first character without one makes the result that character.
struct EncodedText {
  std::string bytes;
  std::optional<UnstorableCharacter> unstorable;
};
EncodedText EncodeWindows1252(QStringView text);

// One byte per character, kPlaceholderByte for each character the code page cannot store.
std::string EncodeWithPlaceholders(QStringView text);

}  // namespace zevo
