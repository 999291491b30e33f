// Windows-1252 in both directions, with the undefined bytes 81, 8D, 8F, 90 and 9D kept as C1.
#include "app/Windows1252.h"

#include <QList>
#include <array>

namespace zevo {
namespace {

// The characters of the bytes 80 to 9F; every other byte is the character of the same value.
constexpr std::array<char16_t, 32> kHighControls{
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178'};

constexpr unsigned kFirstHigh = 0x80;
constexpr unsigned kAfterHigh = 0xA0;

char16_t CharacterOf(unsigned char byte) {
  if (byte >= kFirstHigh && byte < kAfterHigh) return kHighControls[byte - kFirstHigh];
  return byte;
}

}  // namespace

QString DecodeWindows1252(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char byte : bytes) text.append(QChar(CharacterOf(static_cast<unsigned char>(byte))));
  return text;
}

std::optional<char> EncodeWindows1252(char32_t character) {
  if (character < kFirstHigh || (character >= kAfterHigh && character <= 0xFF)) {
    return static_cast<char>(character);
  }
  for (unsigned index = 0; index < kHighControls.size(); ++index) {
    if (kHighControls[index] == character) return static_cast<char>(kFirstHigh + index);
  }
  return std::nullopt;
}

EncodedText EncodeWindows1252(QStringView text) {
  EncodedText encoded;
  encoded.bytes.reserve(static_cast<std::size_t>(text.size()));
  int line = 1;
  int column = 0;
  for (const char32_t character : text.toUcs4()) {
    ++column;
    const std::optional<char> byte = EncodeWindows1252(character);
    if (!byte) {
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
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (const char32_t character : text.toUcs4()) {
    bytes.push_back(EncodeWindows1252(character).value_or(kPlaceholderByte));
  }
  return bytes;
}

}  // namespace zevo
