// SPDX-License-Identifier: GPL-3.0-or-later
// TranslateWord and the filing of commands, their arguments and the loop numbers.
#include "language/Translator.h"

#include <optional>

#include "language/ErrorCodes.h"
#include "language/NumberSyntax.h"
#include "language/RecordCodes.h"
#include "language/TranslationTable.h"
#include "language/WordTable.h"

namespace zevo {
namespace {

constexpr std::int32_t kSmallestArgument = -32768;
constexpr std::int32_t kLargestArgument = 32767;

}  // namespace

bool Translator::TranslateWord(std::string_view word) {
  translatedWord_.clear();
  Kind kind = Kind::kNumber;
  if (std::optional<std::int32_t> number = ParseNumber(word)) {
    if (*number < kSmallestArgument || *number > kLargestArgument) {
      errors_.ReportError(kNumberOutOfRange);
      return false;
    }
    translatedWord_ = word;
  } else {
    kind = LookUpWord(word);
  }
  if (RefusedAtThisPlace(kind)) return false;
  if (std::optional<std::string_view> translation = TranslationOf(translatedWord_)) {
    translatedWord_ = *translation;
  }
  return !translatedWord_.empty();
}

// A known word sets TranslatedWord to its table form; an unknown word leaves it empty.
Translator::Kind Translator::LookUpWord(std::string_view word) {
  std::optional<int> entry = FindWordEntry(word);
  if (!entry) return Kind::kUnknown;
  translatedWord_ = EntryWord(*entry);
  return KindOfEntry(*entry) == WordKind::kCommand ? Kind::kCommand : Kind::kParameter;
}

bool Translator::RefusedAtThisPlace(Kind kind) {
  if (!argumentExpected_ && kind == Kind::kParameter) {
    errors_.ReportError(kUnknownCommand);
    return true;
  }
  // A number where a command word is due would be filed as a code that no reader knows.
  if (!argumentExpected_ && kind == Kind::kNumber) {
    errors_.ReportError(kWrongNumber);
    return true;
  }
  if (argumentExpected_ && kind == Kind::kCommand) {
    errors_.ReportError(kUnknownParameter);
    return true;
  }
  return false;
}

bool Translator::FileWord(std::string_view word) {
  if (!TranslateWord(word)) {
    errors_.ReportError(kCodeError);  // does nothing when TranslateWord has just reported
    return false;
  }
  if (argumentExpected_) {
    FileArgument();
    return true;
  }
  return FileCommand();
}

bool Translator::FileCommand() {
  if (commandCount_ == CommandList::kCapacity) {
    errors_.ReportError(kTooManyCommands);
    return false;
  }
  argumentExpected_ = true;
  ++commandCount_;
  NumberLoop();
  CommandRecord& record = commandList_[commandCount_];
  record.Code = translatedWord_;
  logLine_ = translatedWord_ + " ";
  if (translatedWord_.starts_with(record_code::kRepeatEnd)) {
    // The closing command takes no argument.
    argumentExpected_ = false;
    record.Argument = "0";
    logLine_ += "0";
    log_.Add(logLine_);
  }
  return true;
}

// "D" takes the depth of the new repeat, "]" the depth of the innermost repeat still open.
void Translator::NumberLoop() {
  if (translatedWord_ == record_code::kRepeat) {
    ++loopDepth_;
    translatedWord_ += std::to_string(loopDepth_);
  } else if (translatedWord_ == record_code::kRepeatEnd) {
    translatedWord_ += std::to_string(loopDepth_);
    --loopDepth_;
  }
}

void Translator::FileArgument() {
  argumentExpected_ = false;
  commandList_[commandCount_].Argument = translatedWord_;
  logLine_ += translatedWord_;
  log_.Add(logLine_);
}

}  // namespace zevo
