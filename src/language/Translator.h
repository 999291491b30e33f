// SPDX-License-Identifier: GPL-3.0-or-later
// The word translator: checks each word's kind and place and files commands into the CommandList.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/LogList.h"
#include "language/CommandList.h"
#include "language/ErrorSink.h"

namespace zevo {

class Translator {
 public:
  Translator(ErrorSink& errors, LogList& log) : errors_(errors), log_(log) {}

  // The resets at the start of a run: LoopDepth := 0, CommandCount := 0, and
  // ArgumentExpected := false (a command word is due).
  void ResetLoopDepth() { loopDepth_ = 0; }
  void ResetCommandCount() { commandCount_ = 0; }
  void ExpectCommand() { argumentExpected_ = false; }

  // True when word is acceptable at this place, with its translation in TranslatedWord.
  bool TranslateWord(std::string_view word);

  // Translates one finished word and files it as a command or as the argument of the command filed
  // last, logging each complete pair. False, with an error reported, when the word is refused.
  bool FileWord(std::string_view word);

  const CommandList& Commands() const { return commandList_; }
  std::int32_t CommandCount() const { return commandCount_; }
  bool ArgumentExpected() const { return argumentExpected_; }
  std::int32_t LoopDepth() const { return loopDepth_; }
  const std::string& TranslatedWord() const { return translatedWord_; }
  const std::string& LogLine() const { return logLine_; }

 private:
  enum class Kind { kUnknown, kNumber, kCommand, kParameter };

  Kind LookUpWord(std::string_view word);
  bool RefusedAtThisPlace(Kind kind);
  bool FileCommand();
  void NumberLoop();
  void FileArgument();

  ErrorSink& errors_;
  LogList& log_;
  CommandList commandList_;
  std::int32_t commandCount_ = 0;
  std::string translatedWord_;
  bool argumentExpected_ = false;
  std::int32_t loopDepth_ = 0;
  std::string logLine_;
};

}  // namespace zevo
