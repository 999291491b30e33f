// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252 in both directions: a table for the bytes 80 to 9F, every other byte its own value.
#include "language/CodePage.h"

#include <array>

namespace zevo {
namespace {

// Converts between code page bytes and Unicode characters. Both directions share this table:
// decoding indexes it by the byte's distance from kFirstHigh, encoding searches it and adds that
// distance back. Bytes outside the table's range equal their character and skip it.
constexpr std::array<char32_t, 32> kHighControls{
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178'};

constexpr unsigned kFirstHigh = 0x80;
constexpr unsigned kAfterHigh = 0xA0;
constexpr unsigned kLastByte = 0xFF;

}  // namespace

char32_t CodePageCharacter(unsigned char byte) {
  if (byte >= kFirstHigh && byte < kAfterHigh) return kHighControls[byte - kFirstHigh];
  return byte;
}

std::optional<char> CodePageByte(char32_t character) {
  // Characters 80 to 9F must go through the search: U+0081 stands at index 1 and gives byte 81,
  // while U+0080 is not in the table and has no byte.
  if (character < kFirstHigh || (character >= kAfterHigh && character <= kLastByte)) {
    return static_cast<char>(character);
  }
  for (unsigned index = 0; index < kHighControls.size(); ++index) {
    if (kHighControls[index] == character) return static_cast<char>(kFirstHigh + index);
  }
  return std::nullopt;
}

std::string CodePageBytes(std::u32string_view characters) {
  std::string bytes;
  bytes.reserve(characters.size());
  for (const char32_t character : characters) {
    // Putting in a byte rather than dropping the character keeps later positions the same in both
    // texts.
    bytes.push_back(CodePageByte(character).value_or(kPlaceholderByte));
  }
  return bytes;
}

}  // namespace zevo
