// SPDX-License-Identifier: GPL-3.0-or-later
// The character scan of a Test run: words, comments, brackets, the end marker and the checks.
#include "language/FrontEnd.h"

#include "language/ErrorCodes.h"
#include "language/ScanCharacter.h"

namespace zevo {

FrontEnd::FrontEnd(Editor& editor, MessageBox& messages, LogList& log, TestRunHooks* hooks)
    : editor_(editor),
      log_(log),
      hooks_(hooks),
      reporter_(editor, messages),
      translator_(*this, log) {}

void FrontEnd::Button1Click() {
  if (hooks_ != nullptr) hooks_->ResetPen();  // the preview begins with the pen lifted
  translator_.ResetLoopDepth();
  reporter_.ClearError();
  log_.Clear();
  endMarkerSeen_ = false;
  FocusEditor();
  translator_.ResetCommandCount();
  sources_.clear();
  wordPending_ = false;
  translator_.ExpectCommand();
  if (editor_.LineCount() > kMaxLines) {
    ReportError(kTooManyLines);
    return;
  }
  if (editor_.LineCount() == 0) {
    ReportError(kNoCode);
    return;
  }
  ScanText();
}

void FrontEnd::ReportError(int code) {
  reporter_.ReportError(code, {wordStart_ - 1, scanPosition_ - wordStart_});
}

// The selection that an error report makes is visible only in the focused editor.
void FrontEnd::FocusEditor() {
  if (!editor_.HasFocus()) editor_.GiveFocus();
}

void FrontEnd::ScanText() {
  Brackets brackets;
  currentWord_.clear();
  scanPosition_ = -2;
  const int lineCount = editor_.LineCount();
  for (line_ = 0; line_ < lineCount; ++line_) {
    if (!ScanLine(editor_.Line(line_), brackets)) return;
  }
  CheckAfterLastLine(brackets);
}

// Positions count a line break as two characters. False when the run ends here: an error of an
// earlier line, or a "]" without its "[".
bool FrontEnd::ScanLine(std::string_view line, Brackets& brackets) {
  bool inComment = false;
  if (ErrorRaised()) return false;
  scanPosition_ += 2;
  EndWord();  // a word left pending by the previous line
  for (char c : line) {
    ++scanPosition_;
    const ScanCharacter kind = ClassifyCharacter(c);
    if (kind == ScanCharacter::kCommentStart) inComment = true;
    if (inComment) continue;
    if (kind == ScanCharacter::kEndMarker) endMarkerSeen_ = true;
    if (kind == ScanCharacter::kOpenBracket) {
      ++brackets.open;
      continue;
    }
    if (kind == ScanCharacter::kSpace || kind == ScanCharacter::kEndMarker) {
      EndWord();
      continue;
    }
    if (!AddToWord(c, brackets)) return false;
  }
  return true;
}

// Every other character, "]" and tab included, belongs to the current word.
bool FrontEnd::AddToWord(char c, Brackets& brackets) {
  if (!wordPending_) {
    wordStart_ = scanPosition_;
    wordLine_ = line_;
    wordPending_ = true;
  }
  wordEnd_ = scanPosition_;
  if (ClassifyCharacter(c) == ScanCharacter::kCloseBracket) {
    ++brackets.close;
    if (brackets.close > brackets.open) {
      ReportError(kProblemWithBrackets);
      return false;
    }
  }
  currentWord_ += c;
  return true;
}

void FrontEnd::EndWord() {
  if (!wordPending_ || ErrorRaised()) return;
  wordPending_ = false;
  const std::int32_t countBefore = translator_.CommandCount();
  const bool argumentBefore = translator_.ArgumentExpected();
  if (!translator_.FileWord(currentWord_)) return;
  NoteSource(countBefore, argumentBefore);
  currentWord_.clear();
}

// A "[" inside a word is not part of it but lies between its characters, so a word runs from
// its first character to its last.
void FrontEnd::NoteSource(std::int32_t countBefore, bool argumentBefore) {
  if (translator_.CommandCount() > countBefore) {
    sources_.push_back({wordStart_ - 1, wordEnd_ - wordStart_ + 1, wordLine_});
  } else if (argumentBefore) {
    sources_.back().length = wordEnd_ - sources_.back().start;
  }
}

// A word still pending at the very end of the text is never ended, so it is not translated.
void FrontEnd::CheckAfterLastLine(const Brackets& brackets) {
  if (brackets.open != brackets.close) {
    ReportError(kCheckBrackets);
  } else if (!endMarkerSeen_) {
    ReportError(kMissingEndMarker);
  } else if (translator_.ArgumentExpected()) {
    // The command filed last has no argument of this run to draw or send.
    ReportError(kMissingParameter);
  } else if (!ErrorRaised() && hooks_ != nullptr) {
    hooks_->RunPreview();
  }
}

}  // namespace zevo
