// SPDX-License-Identifier: GPL-3.0-or-later
// ReportError: the first error of a Test run selects the offending text and shows its message.
#pragma once

#include <optional>

#include "host/Editor.h"
#include "host/MessageBox.h"

namespace zevo {

struct Selection {
  int start = 0;  // 0-based, line breaks counting two
  int length = 0;
};

class ErrorReporter {
 public:
  ErrorReporter(Editor& editor, MessageBox& messages) : editor_(editor), messages_(messages) {}

  bool ErrorRaised() const { return errorRaised_; }
  // The code of the error reported in this run, nothing while no error was reported.
  std::optional<int> ReportedCode() const { return reportedCode_; }

  // The start of a run: ErrorRaised := false.
  void ClearError();

  // Reports code unless an error was reported already in this run. wordSelection is the text that
  // the scan counters point at; codes that do not belong to a word select otherwise.
  void ReportError(int code, Selection wordSelection);

 private:
  Selection SelectionFor(int code, Selection wordSelection) const;
  Selection WithinText(Selection selection) const;

  Editor& editor_;
  MessageBox& messages_;
  bool errorRaised_ = false;
  std::optional<int> reportedCode_;
};

}  // namespace zevo
