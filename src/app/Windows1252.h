// The 8-bit code page of program documents: Windows-1252, with its five undefined bytes mapped to
// the C1 controls of the same value so that every byte round-trips.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <string>
#include <string_view>

namespace zevo {

// Where a text holds a character that the code page cannot store.
struct UnstorableCharacter {
  char32_t character;
  int line;    // 1-based, counted by '\n'
  int column;  // 1-based, in characters
};

// Stands for a character the code page has no byte for, where a byte must stand (the scanner's
// view of the editor); it is no character of the turtle language.
inline constexpr char kPlaceholderByte = '\x81';

QString DecodeWindows1252(std::string_view bytes);

// The byte of one character, if the code page has one.
std::optional<char> EncodeWindows1252(char32_t character);

// Every character to its byte; the first character without one makes the result that character.
struct EncodedText {
  std::string bytes;
  std::optional<UnstorableCharacter> unstorable;
};
EncodedText EncodeWindows1252(QStringView text);

// One byte per character, kPlaceholderByte for each character the code page cannot store.
std::string EncodeWithPlaceholders(QStringView text);

}  // namespace zevo
