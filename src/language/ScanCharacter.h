// SPDX-License-Identifier: GPL-3.0-or-later
// How the Test run's scan reads each character of a line: shared by the scan itself and by the
// editor's colours and bracket matching, so that both read the text alike.
#pragma once

namespace zevo {

enum class ScanCharacter {
  kCommentStart,  // "/": the rest of the line is a comment
  kEndMarker,     // "*": marks the end of the program and ends a word
  kOpenBracket,   // "[": counted, and lies between a word's characters without ending it
  kCloseBracket,  // "]": counted, and belongs to the word (the word "]" ends a repeat's body)
  kSpace,         // ends a word
  kWord,          // every other character, tab included, belongs to the current word
};

constexpr ScanCharacter ClassifyCharacter(char c) {
  switch (c) {
    case '/':
      return ScanCharacter::kCommentStart;
    case '*':
      return ScanCharacter::kEndMarker;
    case '[':
      return ScanCharacter::kOpenBracket;
    case ']':
      return ScanCharacter::kCloseBracket;
    case ' ':
      return ScanCharacter::kSpace;
    default:
      return ScanCharacter::kWord;
  }
}

}  // namespace zevo
