// SPDX-License-Identifier: GPL-3.0-or-later
// The error reporter: once per run, a selection and an error box.
#include "language/ErrorReporter.h"

#include <algorithm>
#include <string>

#include "language/ErrorCodes.h"

namespace zevo {

void ErrorReporter::ClearError() {
  errorRaised_ = false;
  reportedCode_.reset();
}

void ErrorReporter::ReportError(int code, Selection wordSelection) {
  if (errorRaised_) return;
  Selection selection = SelectionFor(code, wordSelection);
  editor_.Select(selection.start, selection.length);
  errorRaised_ = true;
  reportedCode_ = code;
  messages_.ShowError(ErrorBoxText(code));
}

Selection ErrorReporter::SelectionFor(int code, Selection wordSelection) const {
  switch (code) {
    case kNegativeRepeat:
      // The preview's error belongs to no word: the whole text is selected.
      return {0, static_cast<int>(editor_.Text().size())};
    case kTooManyLines:
    case kNoCode:
      // Reported before the run's counters are set: the caret goes to the start of the text.
      return {0, 0};
    default:
      return WithinText(wordSelection);
  }
}

// The counters may point outside the text when no word was begun in this run (WordStart keeps
// the value of an earlier run): the selection is kept inside the text.
Selection ErrorReporter::WithinText(Selection selection) const {
  const int textLength = static_cast<int>(editor_.Text().size());
  const int start = std::clamp(selection.start, 0, textLength);
  const int end = std::clamp(selection.start + selection.length, start, textLength);
  return {start, end - start};
}

}  // namespace zevo
