// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting a command's arguments into positional ones and known options, with CLI11: it reads
// --opt=value, "--" and grouped short flags; the texts of the usual mistakes are our own.
#include "cli/CommandLine.h"

#include <CLI/CLI.hpp>
#include <deque>
#include <string>

#include "cli/CommandLineError.h"
#include "cli/StandardOutput.h"
#include "language/NumberSyntax.h"

namespace zevo::cli {
namespace {

constexpr std::string_view kEndOfOptions = "--";

// Every command takes this besides its own options.
constexpr std::string_view kQuiet = "-q,--quiet";

bool AsksForHelp(std::span<const std::string_view> arguments) {
  for (std::string_view argument : arguments) {
    if (argument == kEndOfOptions) return false;
    if (argument == "--help" || argument == "-h") return true;
  }
  return false;
}

// The option's name without a value given after "=".
std::string OptionName(const std::string& argument) {
  return argument.substr(0, argument.find('='));
}

}  // namespace

CommandLine::CommandLine(std::span<const std::string_view> arguments,
                         std::span<const OptionSpec> options, std::size_t positionalCount,
                         std::size_t optionalCount) {
  if (AsksForHelp(arguments)) throw HelpRequested();
  CLI::App app;
  app.set_help_flag();
  // Unknown options are left over and named below, in the words of every other mistake.
  app.allow_extras();
  std::vector<std::string> positional;
  app.add_option("arguments", positional);
  // Each option collects every value it is given, so that one given twice can be named.
  std::deque<std::vector<std::string>> values;
  std::vector<std::pair<std::string_view, CLI::Option*>> known;
  for (const OptionSpec& option : options) {
    const std::string name = option.shortName.empty()
                                 ? std::string(option.name)
                                 : std::string(option.shortName) + "," + std::string(option.name);
    CLI::Option* parsed = option.takesValue
                              ? app.add_option(name, values.emplace_back())
                                    ->expected(1)
                                    ->allow_extra_args(false)
                                    ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
                              : app.add_flag(name);
    known.emplace_back(option.name, parsed);
  }
  const CLI::Option* quiet = app.add_flag(std::string(kQuiet));
  // CLI11 reads its arguments from the back.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    throw CommandLineError(error.what());
  }
  for (const std::string& extra : app.remaining()) {
    if (extra != kEndOfOptions)
      throw CommandLineError("unknown option '" + OptionName(extra) + "'");
  }
  std::size_t valueIndex = 0;
  for (std::size_t index = 0; index < known.size(); ++index) {
    const auto& [name, parsed] = known[index];
    const bool takesValue = options[index].takesValue;
    const std::size_t count = takesValue ? values[valueIndex].size() : parsed->count();
    if (count > 1) throw CommandLineError(std::string(name) + " given twice");
    if (count == 1) given_.emplace_back(name, takesValue ? values[valueIndex].front() : "");
    if (takesValue) ++valueIndex;
  }
  positional_ = std::move(positional);
  if (positional_.size() < positionalCount) throw CommandLineError("missing argument");
  if (positional_.size() > positionalCount + optionalCount) {
    throw CommandLineError("too many arguments");
  }
  if (quiet->count() > 0) SilenceListings();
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
