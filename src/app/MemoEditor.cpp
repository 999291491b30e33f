// SPDX-License-Identifier: GPL-3.0-or-later
// Lines, text and selections of Memo1 in the scanner's terms.
#include "app/MemoEditor.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "app/Windows1252.h"
#include "language/ProgramText.h"

namespace zevo {

// Translates between the character positions that callers of MemoEditor use, with a two-character
// line break, and the UTF-16 positions of the Qt document, where a break is one. Line and Text
// hand out the encoded text of the blocks; Select takes positions counted in that text and has
// DocumentPosition walk the same blocks to map them. Counting and offsets must treat surrogates
// alike, or selections drift after a character outside the basic plane.
int CharacterCount(const QString& text) {
  int count = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())) ++count;
  }
  return count;
}

namespace {

// The UTF-16 units of the character at offset i: two for a surrogate pair.
qsizetype UnitsAt(const QString& text, qsizetype i) {
  // A surrogate without its partner is one unit, and CharacterCount counts it as one character
  // too.
  return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

}  // namespace

// Stops at the end of the text, so a count beyond it gives the text's length; zero or less gives
// 0.
int Utf16Offset(const QString& text, int characters) {
  qsizetype i = 0;
  for (int seen = 0; seen < characters && i < text.size(); ++seen) i += UnitsAt(text, i);
  return static_cast<int>(i);
}

// For "a", a surrogate pair and "b" the result is 0, 1, 3, 4: one entry more than there are
// characters. An empty text gives just 0.
std::vector<int> CharacterOffsets(const QString& text) {
  std::vector<int> offsets;
  for (qsizetype i = 0; i < text.size(); i += UnitsAt(text, i)) {
    offsets.push_back(static_cast<int>(i));
  }
  offsets.push_back(static_cast<int>(text.size()));
  return offsets;
}

int MemoEditor::LineCount() const {
  const QTextDocument& document = *memo_.document();
  // A final line break leaves an empty last block that is not counted: "a" and a break are two
  // blocks but one line, and an empty memo has no lines.
  const bool lastLineEmpty = document.lastBlock().text().isEmpty();
  return document.blockCount() - (lastLineEmpty ? 1 : 0);
}

std::string MemoEditor::Line(int index) const {
  return EncodeWithPlaceholders(memo_.document()->findBlockByNumber(index).text());
}

std::string MemoEditor::Text() const {
  std::string text;
  for (QTextBlock block = memo_.document()->begin(); block.isValid(); block = block.next()) {
    if (block != memo_.document()->begin()) text += kLineBreak;
    text += EncodeWithPlaceholders(block.text());
  }
  return text;
}

bool MemoEditor::HasFocus() const {
  return memo_.hasFocus();
}

void MemoEditor::GiveFocus() {
  memo_.setFocus();
}

void MemoEditor::Select(int start, int length) {
  QTextCursor cursor(memo_.document());
  cursor.setPosition(DocumentPosition(start));
  // Both ends are mapped separately, since a length that spans line breaks is shorter in the
  // document.
  cursor.setPosition(DocumentPosition(start + length), QTextCursor::KeepAnchor);
  memo_.setTextCursor(cursor);
}

int MemoEditor::DocumentPosition(int position) const {
  const QTextDocument& document = *memo_.document();
  int remaining = std::max(position, 0);
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QString text = block.text();
    const int characters = CharacterCount(text);
    // With lines "ab" and "cd", position 4 exceeds the 2 characters of the first; 4 - 2 - 2 leaves
    // 0, so the answer is the second block's start, document position 3.
    if (remaining <= characters) return block.position() + Utf16Offset(text, remaining);
    // A position between CR and LF lies after the line break, at the start of the next line.
    remaining = std::max(remaining - characters - static_cast<int>(kLineBreak.size()), 0);
  }
  // Positions past the text end at the last cursor position; characterCount includes the closing
  // paragraph separator, hence the 1 taken off.
  return document.characterCount() - 1;
}

QString MemoText(const QPlainTextEdit& memo) {
  QString text;
  for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
    if (block != memo.document()->begin()) text += QLatin1Char('\n');
    text += block.text();
  }
  return text;
}

}  // namespace zevo
