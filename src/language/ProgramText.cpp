// SPDX-License-Identifier: GPL-3.0-or-later
// Reading program bytes: the NUL cut and the three spellings of a line break.
#include "language/ProgramText.h"

#include <cstddef>

namespace zevo {
namespace {

// Calls onChar for each character and onBreak for each line break of the text up to its first NUL.
template <typename OnChar, typename OnBreak>
void ReadBytes(std::string_view bytes, OnChar onChar, OnBreak onBreak) {
  bytes = bytes.substr(0, bytes.find('\0'));
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    if (c == '\r' || c == '\n') {
      onBreak();
    } else {
      onChar(c);
    }
  }
}

}  // namespace

std::string ReadProgramText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  ReadBytes(
      bytes, [&](char c) { text += c; }, [&] { text += kLineBreak; });
  return text;
}

std::vector<std::string> ProgramLines(std::string_view text) {
  std::vector<std::string> lines(1);
  ReadBytes(
      text, [&](char c) { lines.back() += c; }, [&] { lines.emplace_back(); });
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace zevo
