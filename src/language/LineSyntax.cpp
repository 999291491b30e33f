// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting a line into words, brackets, end markers and its comment, and naming each word's kind.
#include "language/LineSyntax.h"

#include <algorithm>
#include <optional>
#include <string>

#include "language/NumberSyntax.h"
#include "language/ScanCharacter.h"
#include "language/WordTable.h"

namespace zevo {
namespace {

// The word being cut: its characters without the "[" between them, and where its pieces lie.
class PendingWord {
 public:
  void Add(char c, std::int32_t index) {
    if (!pieces_.empty() && pieces_.back().start + pieces_.back().length == index) {
      ++pieces_.back().length;
    } else {
      pieces_.push_back({index, 1});
    }
    word_ += c;
  }

  // The word's pieces, all of its kind, go to parts; the next word starts afresh.
  void End(std::vector<SyntaxPart>& parts) {
    if (word_.empty()) return;
    const SyntaxKind kind = WordSyntax(word_);
    for (SyntaxPart piece : pieces_) {
      piece.kind = kind;
      parts.push_back(piece);
    }
    word_.clear();
    pieces_.clear();
  }

 private:
  std::string word_;
  std::vector<SyntaxPart> pieces_;
};

}  // namespace

SyntaxKind WordSyntax(std::string_view word) {
  if (ParseNumber(word)) return SyntaxKind::kNumber;
  const std::optional<int> entry = FindWordEntry(word);
  if (!entry) return SyntaxKind::kUnknown;
  if (*entry == kCloseBracketEntry) return SyntaxKind::kBracket;
  if (KindOfEntry(*entry) == WordKind::kCommand) return SyntaxKind::kCommand;
  return *entry <= kLastPenEntry ? SyntaxKind::kPenWord : SyntaxKind::kCompassWord;
}

std::vector<SyntaxPart> LineSyntax(std::string_view line) {
  std::vector<SyntaxPart> parts;
  PendingWord word;
  const auto length = static_cast<std::int32_t>(line.size());
  for (std::int32_t index = 0; index < length; ++index) {
    const char c = line[static_cast<std::size_t>(index)];
    switch (ClassifyCharacter(c)) {
      case ScanCharacter::kCommentStart:
        word.End(parts);
        parts.push_back({index, length - index, SyntaxKind::kComment});
        index = length;
        break;
      case ScanCharacter::kEndMarker:
        word.End(parts);
        parts.push_back({index, 1, SyntaxKind::kEndMarker});
        break;
      case ScanCharacter::kOpenBracket:
        parts.push_back({index, 1, SyntaxKind::kBracket});
        break;
      case ScanCharacter::kSpace:
        word.End(parts);
        break;
      case ScanCharacter::kCloseBracket:
      case ScanCharacter::kWord:
        word.Add(c, index);
        break;
    }
  }
  word.End(parts);
  // A "[" inside a word was noted before the word's pieces.
  std::sort(parts.begin(), parts.end(),
            [](const SyntaxPart& a, const SyntaxPart& b) { return a.start < b.start; });
  return parts;
}

}  // namespace zevo
