// SPDX-License-Identifier: GPL-3.0-or-later
// The message of each error code, in one table.
#include "language/ErrorCodes.h"

#include <array>
#include <utility>

namespace zevo {

// Turns an error code into its message, and into the whole text of the error box. The message goes
// into the box's text as an argument, not as finished English, so a host can still translate both.
TableText ErrorMessage(int code) {
  static constexpr std::array<std::pair<int, TableText>, 13> kMessages{{
      {kNoCode, ZEVO_TEXT("ErrorCodes", "No Code")},
      {kCodeError, ZEVO_TEXT("ErrorCodes", "Code error")},
      {kCheckBrackets, ZEVO_TEXT("ErrorCodes", "Check [ ] brakets")},
      {kMissingEndMarker, ZEVO_TEXT("ErrorCodes", "Programm must end with a sole *")},
      {kUnknownCommand, ZEVO_TEXT("ErrorCodes", "Unknown command")},
      {kWrongNumber, ZEVO_TEXT("ErrorCodes", "Wrong number")},
      {kTooManyLines, ZEVO_TEXT("ErrorCodes", "Too many lines!")},
      {kProblemWithBrackets, ZEVO_TEXT("ErrorCodes", "Problem with brakets!")},
      {kTooManyCommands, ZEVO_TEXT("ErrorCodes", "Too many commands!")},
      {kNumberOutOfRange, ZEVO_TEXT("ErrorCodes", "Number out of range!")},
      {kUnknownParameter, ZEVO_TEXT("ErrorCodes", "Unknown parameter")},
      {kMissingParameter, ZEVO_TEXT("ErrorCodes", "Missing parameter")},
      {kNegativeRepeat, ZEVO_TEXT("ErrorCodes", "Number of REPEATs must be positive!")},
  }};
  // Searched by code, because the codes have gaps and cannot serve as an index.
  for (const auto& [known, message] : kMessages) {
    if (known == code) return message;
  }
  // The context is set even here, so a phrase made from this is a table text and not a verbatim
  // one.
  return {"ErrorCodes", ""};
}

Phrase ErrorBoxText(int code) {
  // Code 11 reads "Error : Wrong number" in English.
  return Phrase(kErrorBox, {ErrorMessage(code)});
}

}  // namespace zevo
