// SPDX-License-Identifier: GPL-3.0-or-later
// Looking a word up in the word table, ignoring the case of a to z only.
#include "language/WordTable.h"

#include <cstddef>

namespace zevo {
namespace {

// Only the letters a to z have a case here: no locale decides what a letter is.
char UpperAtoZ(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EqualIgnoringCase(std::string_view word, std::string_view tableWord) {
  if (word.size() != tableWord.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (UpperAtoZ(word[i]) != tableWord[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<int> FindWordEntry(std::string_view word) {
  for (std::size_t index = 0; index < WordTable.size(); ++index) {
    if (EqualIgnoringCase(word, WordTable[index])) return static_cast<int>(index) + 1;
  }
  return std::nullopt;
}

WordKind KindOfEntry(int entry) {
  return entry <= kLastCommandEntry ? WordKind::kCommand : WordKind::kParameter;
}

std::string_view EntryWord(int entry) {
  return WordTable.at(static_cast<std::size_t>(entry - 1));
}

}  // namespace zevo
