// SPDX-License-Identifier: GPL-3.0-or-later
// The Test run: scans the editor's lines into words, has them translated and checks the text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/Editor.h"
#include "host/LogList.h"
#include "host/MessageBox.h"
#include "language/CommandList.h"
#include "language/CommandSource.h"
#include "language/ErrorReporter.h"
#include "language/ErrorSink.h"
#include "language/TestRunHooks.h"
#include "language/Translator.h"

namespace zevo {

// One window's front end: the scan state, the translator with its CommandList, and the error
// reporter that the preview reports through as well. hooks may be null: a run without error then
// ends after the checks.
class FrontEnd : public ErrorSink {
 public:
  static constexpr int kMaxLines = 2000;

  FrontEnd(Editor& editor, MessageBox& messages, LogList& log, TestRunHooks* hooks = nullptr);
  // The translator reports through this object: a copy would report through the original.
  FrontEnd(const FrontEnd&) = delete;
  FrontEnd& operator=(const FrontEnd&) = delete;

  // "Test": one run from the reset of the state to the preview.
  void Button1Click();

  bool ErrorRaised() const override { return reporter_.ErrorRaised(); }
  void ReportError(int code) override;
  // The code reported in the last run, nothing when it ended without error.
  std::optional<int> ReportedCode() const { return reporter_.ReportedCode(); }

  // The compiled program: records 1 to CommandCount() in the order of the text.
  const CommandList& Commands() const { return translator_.Commands(); }
  std::int32_t CommandCount() const { return translator_.CommandCount(); }
  // Where record index (1 to CommandCount()) of this run stands in the text.
  const CommandSource& Source(std::int32_t index) const {
    return sources_.at(static_cast<std::size_t>(index - 1));
  }

  std::int32_t ScanPosition() const { return scanPosition_; }
  std::int32_t WordStart() const { return wordStart_; }
  const std::string& CurrentWord() const { return currentWord_; }
  bool WordPending() const { return wordPending_; }
  const Translator& Translation() const { return translator_; }

 private:
  struct Brackets {
    int open = 0;
    int close = 0;
  };

  void FocusEditor();
  void ScanText();
  bool ScanLine(std::string_view line, Brackets& brackets);
  bool AddToWord(char c, Brackets& brackets);
  void EndWord();
  void NoteSource(std::int32_t countBefore, bool argumentBefore);
  void CheckAfterLastLine(const Brackets& brackets);

  Editor& editor_;
  LogList& log_;
  TestRunHooks* hooks_;
  ErrorReporter reporter_;
  Translator translator_;
  std::int32_t scanPosition_ = 0;
  std::int32_t wordStart_ = 0;
  std::string currentWord_;
  bool wordPending_ = false;
  bool endMarkerSeen_ = false;
  std::int32_t line_ = 0;      // the line being scanned
  std::int32_t wordLine_ = 0;  // the line of the current word's first character
  std::int32_t wordEnd_ = 0;   // the position of the current word's last character
  std::vector<CommandSource> sources_;
};

}  // namespace zevo
