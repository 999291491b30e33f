// SPDX-License-Identifier: GPL-3.0-or-later
// Program files that today's editors write as UTF-8, told from the program's own 8-bit files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zevo {

// The characters of a file written as UTF-8: one that starts with the byte-order mark (which is
// no character of the text), or one that is valid UTF-8 and holds at least one multi-byte
// character. None for any other file: it is 8-bit text, as plain ASCII is either way. A file
// with the mark but invalid UTF-8 after it is read as UTF-8 with U+FFFD for each bad sequence.
std::optional<std::u32string> Utf8Characters(std::string_view bytes);

// The bytes of a file as the program holds its text: a UTF-8 file in the code page (see
// CodePage.h), a placeholder for each character the code page cannot store; any other file as it
// is.
std::string ProgramBytes(std::string_view bytes);

}  // namespace zevo
