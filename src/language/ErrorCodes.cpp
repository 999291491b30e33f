// SPDX-License-Identifier: GPL-3.0-or-later
// The message of each error code, in one table.
#include "language/ErrorCodes.h"

#include <array>
#include <utility>

namespace zevo {

std::string_view ErrorMessage(int code) {
  static constexpr std::array<std::pair<int, std::string_view>, 13> kMessages{{
      {kNoCode, "No Code"},
      {kCodeError, "Code error"},
      {kCheckBrackets, "Check [ ] brakets"},
      {kMissingEndMarker, "Programm must end with a sole *"},
      {kUnknownCommand, "Unknown command"},
      {kWrongNumber, "Wrong number"},
      {kTooManyLines, "Too many lines!"},
      {kProblemWithBrackets, "Problem with brakets!"},
      {kTooManyCommands, "Too many commands!"},
      {kNumberOutOfRange, "Number out of range!"},
      {kUnknownParameter, "Unknown parameter"},
      {kMissingParameter, "Missing parameter"},
      {kNegativeRepeat, "Number of REPEATs must be positive!"},
  }};
  for (const auto& [known, message] : kMessages) {
    if (known == code) return message;
  }
  return {};
}

std::string ErrorBoxText(int code) {
  return std::string(kErrorPrefix) + std::string(ErrorMessage(code));
}

}  // namespace zevo
