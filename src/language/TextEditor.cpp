// SPDX-License-Identifier: GPL-3.0-or-later
// The in-memory editor: lines split once, the selection recorded as made.
#include "language/TextEditor.h"

#include <cstddef>

#include "language/ProgramText.h"

namespace zevo {

TextEditor::TextEditor(std::string_view text) {
  SetText(text);
}

void TextEditor::SetText(std::string_view text) {
  text_ = ReadProgramText(text);
  // Cut from the converted text, not the raw input, so lines and selection positions refer to the
  // same characters.
  lines_ = ProgramLines(text_);
}

std::string TextEditor::Line(int index) const {
  // A negative index turns into a huge one, so at() throws for it too.
  return lines_.at(static_cast<std::size_t>(index));
}

void TextEditor::Select(int start, int length) {
  selectionStart_ = start;
  selectionLength_ = length;
}

std::string TextEditor::SelectedText() const {
  if (selectionStart_ < 0 || selectionLength_ < 0) return {};
  auto start = static_cast<std::size_t>(selectionStart_);
  // substr throws for a start past the end, but shortens a length that runs over it.
  if (start > text_.size()) return {};
  return text_.substr(start, static_cast<std::size_t>(selectionLength_));
}

}  // namespace zevo
