// SPDX-License-Identifier: GPL-3.0-or-later
// The listing lines of calls, property settings and events, with their arguments as text.
#include "brick/ControlListing.h"

#include <string_view>

namespace zevo {
namespace {

// Formats calls, property settings and events as single lines without a line end. Operation
// arguments are typed values and go through ArgumentText, which quotes text and prints integers in
// decimal, while event parameters arrive as finished text and are appended unchanged.
std::string ArgumentText(const BrickArgument& argument) {
  if (const auto* motorList = std::get_if<std::string>(&argument)) return '"' + *motorList + '"';
  return std::to_string(std::get<std::int16_t>(argument));
}

std::string_view PropertyName(PropertyId property) {
  switch (property) {
    case PropertyId::ComPortNo:
      return "ComPortNo";
    case PropertyId::LinkType:
      return "LinkType";
    case PropertyId::BrickKind:
      return "BrickKind";
  }
  // Reached by a value that none of the cases names, so the line still gets a left-hand side.
  return "Property";
}

}  // namespace

std::string OperationLine(DispId dispId, const std::vector<BrickArgument>& arguments) {
  const std::optional<OperationInfo> operation = FindOperation(static_cast<int>(dispId));
  // An id that FindOperation does not know is listed by its number: an unknown 99 would read
  // "DispId99".
  std::string line = operation ? std::string(operation->name)
                               : "DispId" + std::to_string(static_cast<int>(dispId));
  for (const BrickArgument& argument : arguments) line += ' ' + ArgumentText(argument);
  return line;
}

std::string PropertyLine(PropertyId property, std::int16_t value) {
  return std::string(PropertyName(property)) + " = " + std::to_string(value);
}

std::string EventLine(std::string_view name, const std::vector<std::string>& parameters) {
  std::string line = "event " + std::string(name);
  for (const std::string& parameter : parameters) line += ' ' + parameter;
  return line;
}

}  // namespace zevo
