// SPDX-License-Identifier: GPL-3.0-or-later
// Colouring a line from the parts the core cuts it into, one byte per character mapped back to
// the line's UTF-16 text.
#include "app/ProgramHighlighter.h"

#include <QColor>
#include <QFont>
#include <string>
#include <vector>

#include "app/MemoEditor.h"
#include "app/Windows1252.h"

namespace zevo {
namespace {

// Colours the program text one line at a time. Each line is encoded to one byte per character,
// LineSyntax cuts those bytes into parts, and every part's start and length are mapped back to
// UTF-16 before FormatOf's format is applied. No state passes from one line to the next, so a
// line's colours depend on its own text alone.
QTextCharFormat Coloured(QColor colour, bool bold = false) {
  QTextCharFormat format;
  format.setForeground(colour);
  if (bold) format.setFontWeight(QFont::Bold);
  return format;
}

}  // namespace

QTextCharFormat ProgramHighlighter::FormatOf(SyntaxKind kind) {
  switch (kind) {
    case SyntaxKind::kCommand:
      return Coloured(QColor(0, 0, 170));
    case SyntaxKind::kNumber:
      return Coloured(QColor(150, 0, 150));
    case SyntaxKind::kPenWord:
      return Coloured(QColor(0, 120, 0));
    case SyntaxKind::kCompassWord:
      return Coloured(QColor(0, 115, 140));
    case SyntaxKind::kBracket:
      return Coloured(QColor(170, 85, 0), true);
    case SyntaxKind::kComment: {
      QTextCharFormat format = Coloured(QColor(112, 112, 112));
      format.setFontItalic(true);
      return format;
    }
    case SyntaxKind::kEndMarker: {
      QTextCharFormat format = Coloured(QColor(255, 255, 255), true);
      format.setBackground(QColor(0, 120, 0));
      return format;
    }
    case SyntaxKind::kUnknown: {
      QTextCharFormat format = Coloured(QColor(200, 0, 0));
      format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
      format.setUnderlineColor(QColor(200, 0, 0));
      return format;
    }
  }
  // Reached only by a value outside the listed kinds, which gets the plain default format.
  return {};
}

void ProgramHighlighter::highlightBlock(const QString& text) {
  const std::string line = EncodeWithPlaceholders(text);
  // Equals the number of characters, because one that the code page lacks still takes one
  // placeholder byte.
  const auto characters = static_cast<int>(line.size());
  // Without surrogate pairs a character's index is its offset.
  const std::vector<int> offsets =
      characters == text.size() ? std::vector<int>() : CharacterOffsets(text);
  const auto offsetOf = [&offsets](int index) {
    return offsets.empty() ? index : offsets[static_cast<std::size_t>(index)];
  };
  for (const SyntaxPart& part : LineSyntax(line)) {
    const int from = offsetOf(part.start);
    // The length is the difference of two mapped offsets, as a part may contain surrogate pairs.
    // If a line's first character is a pair and two plain ones follow, the offsets are 0, 2, 3, 4;
    // a part at 1 with length 2 starts at 2 and covers 4 - 2 = 2 units.
    setFormat(from, offsetOf(part.start + part.length) - from, FormatOf(part.kind));
  }
}

}  // namespace zevo
