// SPDX-License-Identifier: GPL-3.0-or-later
// The error codes of "Test" and the message each one shows.
#pragma once

#include "host/Phrase.h"

namespace zevo {

enum ErrorCode : int {
  kNoCode = 0,
  kCodeError = 1,
  kCheckBrackets = 7,
  kMissingEndMarker = 8,
  kUnknownCommand = 10,
  kWrongNumber = 11,
  kTooManyLines = 12,
  kProblemWithBrackets = 13,
  kTooManyCommands = 14,
  kNumberOutOfRange = 15,
  kUnknownParameter = 30,
  kMissingParameter = 31,
  kNegativeRepeat = 32,
};

// The message of a code as the error box shows it after "Error : "; empty for an unknown code.
TableText ErrorMessage(int code);

// "Error : " followed by the message: the whole text of the error box.
inline constexpr TableText kErrorBox = ZEVO_TEXT("ErrorCodes", "Error : %1");
Phrase ErrorBoxText(int code);

// The default error box's text for an argument that is no integer; %1 the argument.
inline constexpr TableText kNotAnInteger =
    ZEVO_TEXT("ErrorCodes", "'%1' is not a valid integer value");

}  // namespace zevo
