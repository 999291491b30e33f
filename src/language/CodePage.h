// SPDX-License-Identifier: GPL-3.0-or-later
// The 8-bit code page of program documents: Windows-1252, with its five undefined bytes 81, 8D,
// 8F, 90 and 9D mapped to the C1 controls of the same value, so that every byte round-trips.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zevo {

// Stands for a character the code page has no byte for, where a byte must stand (the scanner's
// view of the editor); it is no character of the turtle language.
inline constexpr char kPlaceholderByte = '\x81';

char32_t CodePageCharacter(unsigned char byte);

// The byte of one character, if the code page has one.
std::optional<char> CodePageByte(char32_t character);

// One byte per character, kPlaceholderByte for each character the code page cannot store.
std::string CodePageBytes(std::u32string_view characters);

}  // namespace zevo
