// SPDX-License-Identifier: GPL-3.0-or-later
// The front end's editor port over the main window's Memo1.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <string>
#include <vector>

#include "host/Editor.h"

namespace zevo {

// Lines are the document's own lines (its text blocks), never the lines it wraps on screen. Each
// character is one byte in Windows-1252; one that the code page cannot store is one placeholder
// byte, so positions stay right. Positions count a line break as two characters and are mapped to
// the document's, where a line break is one.
class MemoEditor : public Editor {
 public:
  explicit MemoEditor(QPlainTextEdit& memo) : memo_(memo) {}

  int LineCount() const override;
  std::string Line(int index) const override;
  std::string Text() const override;
  bool HasFocus() const override;
  void GiveFocus() override;
  void Select(int start, int length) override;

  // The document position of a position with two-character line breaks.
  int DocumentPosition(int position) const;

 private:
  QPlainTextEdit& memo_;
};

// The characters (code points) of a line's text; a surrogate pair is one character.
int CharacterCount(const QString& text);
// The offset in UTF-16 units of the character with the given index.
int Utf16Offset(const QString& text, int characters);
// The UTF-16 offset of each character of text, and the text's length last.
std::vector<int> CharacterOffsets(const QString& text);

// The memo's whole text, '\n' between its lines, every character as typed (no space in place of
// a no-break space).
QString MemoText(const QPlainTextEdit& memo);

}  // namespace zevo
