// SPDX-License-Identifier: GPL-3.0-or-later
// Reading decimal and $-hexadecimal numbers within their ranges, and a record's argument value.
#include "language/NumberSyntax.h"

#include <limits>

#include "host/ActionError.h"
#include "language/ErrorCodes.h"

namespace zevo {
namespace {

// The letters count as digits in base 16 alone, so "1A" is refused as a decimal; -1 marks a
// character that is no digit.
std::optional<int> DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (base == 16 && c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (base == 16 && c >= 'A' && c <= 'F') value = c - 'A' + 10;
  if (value < 0) return std::nullopt;
  return value;
}

// Digits as an unsigned magnitude, refused as soon as it passes limit.
std::optional<std::uint64_t> ReadDigits(std::string_view digits, int base, std::uint64_t limit) {
  // A bare "$", "-" or "+" arrives here as empty text and is no number.
  if (digits.empty()) return std::nullopt;
  std::uint64_t magnitude = 0;
  for (char c : digits) {
    std::optional<int> digit = DigitValue(c, base);
    if (!digit) return std::nullopt;
    // Checking the limit after each digit keeps the magnitude below 2^32 before the next
    // multiplication, so 64 bits cannot overflow however long the word is.
    magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(*digit);
    if (magnitude > limit) return std::nullopt;
  }
  return magnitude;
}

}  // namespace

std::optional<std::int32_t> ParseNumber(std::string_view word) {
  if (!word.empty() && word.front() == '$') {
    std::optional<std::uint64_t> bits = ReadDigits(word.substr(1), 16, 0xFFFFFFFFu);
    if (!bits) return std::nullopt;
    // "$FFFF8000" is 4294934592 as unsigned bits and becomes -32768.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*bits));
  }
  bool negative = !word.empty() && word.front() == '-';
  // One sign at most is removed: in "+-5" or "-$10" the next character fails as a digit.
  if (!word.empty() && (word.front() == '-' || word.front() == '+')) word.remove_prefix(1);
  constexpr std::uint64_t kMaxPositive = std::numeric_limits<std::int32_t>::max();
  // The limit is one above the largest positive value so that "-2147483648" passes; without the
  // minus the same digits are refused below.
  std::optional<std::uint64_t> magnitude = ReadDigits(word, 10, kMaxPositive + 1);
  if (!magnitude) return std::nullopt;
  // Negated in 64 bits, because 2147483648 itself does not fit in 32.
  if (negative) return static_cast<std::int32_t>(-static_cast<std::int64_t>(*magnitude));
  if (*magnitude > kMaxPositive) return std::nullopt;
  return static_cast<std::int32_t>(*magnitude);
}

std::int32_t ArgumentValue(std::string_view argument) {
  std::optional<std::int32_t> value = ParseNumber(argument);
  if (!value) throw ActionError(Phrase(kNotAnInteger, {Phrase::Verbatim(std::string(argument))}));
  return *value;
}

}  // namespace zevo
