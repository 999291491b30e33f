// SPDX-License-Identifier: GPL-3.0-or-later
// The arguments of one zevoc command: its positional arguments and its --options.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zevo::cli {

struct OptionSpec {
  std::string_view name;  // with its dashes: "--size"
  bool takesValue;
  std::string_view shortName = {};  // "-o" for "--out"; none when empty
};

// --help or -h anywhere before "--": the command's usage is asked for, and nothing else counts.
struct HelpRequested {};

// Options may stand anywhere among the positional arguments, each at most once, a value after the
// option or after "=" (--size=10x20); "-" is a positional argument (standard input), and so is
// everything after "--". Every command also takes -q (--quiet): from there on only the results
// reach standard output (see Output.h). Throws HelpRequested, or CommandLineError for anything
// else.
class CommandLine {
 public:
  // positionalCount arguments are required, optionalCount more may follow.
  CommandLine(std::span<const std::string_view> arguments, std::span<const OptionSpec> options,
              std::size_t positionalCount, std::size_t optionalCount = 0);

  std::string_view Positional(std::size_t index) const { return positional_.at(index); }
  std::size_t PositionalCount() const { return positional_.size(); }
  // The option's whole number from low to high, fallback when it is not given; throws
  // CommandLineError for anything else.
  std::int32_t Number(std::string_view option, std::int32_t low, std::int32_t high,
                      std::int32_t fallback) const;
  std::optional<std::string_view> Value(std::string_view option) const;
  bool Has(std::string_view option) const;

 private:
  std::vector<std::string> positional_;
  std::vector<std::pair<std::string_view, std::string>> given_;
};

}  // namespace zevo::cli
