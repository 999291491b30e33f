// SPDX-License-Identifier: GPL-3.0-or-later
// A strict UTF-8 reader: shortest forms only, no surrogates, nothing beyond U+10FFFF.
#include "language/Utf8Document.h"

#include "language/CodePage.h"

namespace zevo {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char32_t kReplacement = U'\uFFFD';
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

struct Sequence {
  std::size_t length;  // bytes, 1 to 4
  char32_t smallest;   // the least character of that length: anything less is an overlong form
};

// A byte from 0x80 to 0xBF can only continue a sequence, and one from 0xF8 up starts none, so both
// give nothing.
std::optional<Sequence> SequenceOf(unsigned char lead) {
  if (lead < 0x80) return Sequence{1, 0};
  if ((lead & 0xE0) == 0xC0) return Sequence{2, 0x80};
  if ((lead & 0xF0) == 0xE0) return Sequence{3, 0x800};
  if ((lead & 0xF8) == 0xF0) return Sequence{4, 0x10000};
  return std::nullopt;
}

// The character at the start of bytes and its length; none for a sequence that is not valid.
std::optional<std::pair<char32_t, std::size_t>> NextCharacter(std::string_view bytes) {
  // Reads the first byte unchecked, so bytes must not be empty; the loop in Utf8Characters
  // guarantees that.
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const std::optional<Sequence> sequence = SequenceOf(lead);
  if (!sequence || sequence->length > bytes.size()) return std::nullopt;
  if (sequence->length == 1) return std::pair{char32_t{lead}, std::size_t{1}};
  // The shift leaves just the payload bits of the lead: for three bytes 0x7F >> 3 is 0x0F. E2 82
  // AC starts as 0x2, becomes 0x82 with the second byte and 0x20AC with the third.
  char32_t character = lead & (0x7F >> sequence->length);
  for (std::size_t index = 1; index < sequence->length; ++index) {
    const auto next = static_cast<unsigned char>(bytes[index]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    character = (character << 6) | (next & 0x3F);
  }
  // These limits can be tested only on the assembled value: C0 80 has a well-formed lead and
  // continuation, yet yields 0, below the 0x80 that two bytes must reach.
  if (character < sequence->smallest || character > kLastCharacter ||
      (character >= kFirstSurrogate && character <= kLastSurrogate)) {
    return std::nullopt;
  }
  return std::pair{character, sequence->length};
}

}  // namespace

std::optional<std::u32string> Utf8Characters(std::string_view bytes) {
  const bool marked = bytes.starts_with(kByteOrderMark);
  if (marked) bytes.remove_prefix(kByteOrderMark.size());
  std::u32string characters;
  characters.reserve(bytes.size());
  bool multiByte = false;
  while (!bytes.empty()) {
    const auto next = NextCharacter(bytes);
    // Without the mark, one bad sequence is enough to make the whole file 8-bit text.
    if (!next && !marked) return std::nullopt;
    characters.push_back(next ? next->first : kReplacement);
    // A bad sequence gives up one byte only, so reading resumes at the very next one: after the
    // mark, E2 82 41 becomes two U+FFFD and then "A".
    const std::size_t length = next ? next->second : 1;
    multiByte = multiByte || length > 1;
    bytes.remove_prefix(length);
  }
  // An unmarked empty file ends here too, while a file holding just the mark gives an empty text,
  // not nothing.
  if (!marked && !multiByte) return std::nullopt;
  return characters;
}

std::string ProgramBytes(std::string_view bytes) {
  const std::optional<std::u32string> characters = Utf8Characters(bytes);
  return characters ? CodePageBytes(*characters) : std::string(bytes);
}

}  // namespace zevo
