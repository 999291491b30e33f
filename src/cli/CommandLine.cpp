// Splitting a command's arguments into positional ones and known options.
#include "cli/CommandLine.h"

#include <algorithm>
#include <string>

#include "cli/CommandLineError.h"
#include "language/NumberSyntax.h"

namespace zevo::cli {
namespace {

bool IsOption(std::string_view argument) {
  return argument.size() > 1 && argument[0] == '-';
}

const OptionSpec& FindOption(std::span<const OptionSpec> options, std::string_view name) {
  auto known = std::find_if(options.begin(), options.end(),
                            [&](const OptionSpec& option) { return option.name == name; });
  if (known == options.end()) throw CommandLineError("unknown option '" + std::string(name) + "'");
  return *known;
}

}  // namespace

CommandLine::CommandLine(std::span<const std::string_view> arguments,
                         std::span<const OptionSpec> options, std::size_t positionalCount,
                         std::size_t optionalCount) {
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    std::string_view argument = arguments[index];
    if (!IsOption(argument)) {
      positional_.push_back(argument);
      continue;
    }
    const OptionSpec& option = FindOption(options, argument);
    if (Has(option.name)) throw CommandLineError(std::string(option.name) + " given twice");
    std::string_view value;
    if (option.takesValue) {
      if (++index == arguments.size()) {
        throw CommandLineError(std::string(option.name) + " needs a value");
      }
      value = arguments[index];
    }
    given_.emplace_back(option.name, value);
  }
  if (positional_.size() < positionalCount) throw CommandLineError("missing argument");
  if (positional_.size() > positionalCount + optionalCount) {
    throw CommandLineError("too many arguments");
  }
}

std::optional<std::string_view> CommandLine::Value(std::string_view option) const {
  for (const auto& [name, value] : given_) {
    if (name == option) return value;
  }
  return std::nullopt;
}

std::int32_t CommandLine::Number(std::string_view option, std::int32_t low, std::int32_t high,
                                 std::int32_t fallback) const {
  const std::optional<std::string_view> text = Value(option);
  if (!text) return fallback;
  const std::optional<std::int32_t> number = ParseNumber(*text);
  if (!number || *number < low || *number > high) {
    throw CommandLineError(std::string(option) + " takes a number from " + std::to_string(low) +
                           " to " + std::to_string(high) + ", not '" + std::string(*text) + "'");
  }
  return *number;
}

bool CommandLine::Has(std::string_view option) const {
  return Value(option).has_value();
}

}  // namespace zevo::cli
