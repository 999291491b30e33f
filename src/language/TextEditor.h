// SPDX-License-Identifier: GPL-3.0-or-later
// An editor held in memory, for zevoc and the tests: a fixed text, its selection and focus.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/Editor.h"

namespace zevo {

class TextEditor : public Editor {
 public:
  // The text as "Open" would put it into the editor (see ReadProgramText).
  explicit TextEditor(std::string_view text);

  // The user replaces the whole text; selection and focus stay.
  void SetText(std::string_view text);

  int LineCount() const override { return static_cast<int>(lines_.size()); }
  std::string Line(int index) const override;
  std::string Text() const override { return text_; }
  bool HasFocus() const override { return hasFocus_; }
  void GiveFocus() override { hasFocus_ = true; }
  void Select(int start, int length) override;

  int SelectionStart() const { return selectionStart_; }
  int SelectionLength() const { return selectionLength_; }
  // The selected characters of Text(); empty when the selection lies outside it.
  std::string SelectedText() const;

 private:
  std::string text_;
  std::vector<std::string> lines_;
  bool hasFocus_ = false;
  int selectionStart_ = 0;
  int selectionLength_ = 0;
};

}  // namespace zevo
