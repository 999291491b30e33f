// SPDX-License-Identifier: GPL-3.0-or-later
// A program file's bytes as the editor holds them after "Open", and the text's own lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zevo {

inline constexpr std::string_view kLineBreak = "\r\n";

// 8-bit text up to the first NUL byte, with every line break written CR LF: a lone CR, a lone LF
// and a CR LF pair are one line break each.
std::string ReadProgramText(std::string_view bytes);

// The lines of a text, line breaks read as ReadProgramText reads them. A last empty line (the text
// ends with a line break) is not a line, so an empty text has none.
std::vector<std::string> ProgramLines(std::string_view text);

}  // namespace zevo
