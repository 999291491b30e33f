// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of a zevoc command's arguments: options anywhere, a dash as input, values after "=",
// the end of options, help, and what is refused in which words.
#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/CommandLineError.h"

namespace zevo::cli {
namespace {

// Checks how CommandLine sorts arguments into options and positional arguments. The constructor
// does the parsing, given the arguments, the options the command knows and the number of
// positional arguments it must have; it throws CommandLineError for a mistake and HelpRequested
// for a call for help. Has, Value and Positional then read the result. In this table the flag says
// whether an option takes a value.
constexpr OptionSpec kOptions[] = {{"--size", true}, {"--no-brick", false}};

TEST(CommandLine, TakesOptionsAnywhereAndADashAsStandardInput) {
  const std::vector<std::string_view> arguments{"--size", "10x20", "-", "--no-brick"};
  const CommandLine line(arguments, kOptions, 1);
  EXPECT_EQ(line.Positional(0), "-");
  EXPECT_EQ(line.Value("--size"), "10x20");
  EXPECT_TRUE(line.Has("--no-brick"));
  EXPECT_FALSE(CommandLine(std::vector<std::string_view>{"a"}, kOptions, 1).Has("--size"));
}

TEST(CommandLine, RefusesWhatTheCommandDoesNotTake) {
  // In order: no positional argument, one too many, an unknown option, an option without its
  // value, and an option given twice.
  const std::vector<std::vector<std::string_view>> refused{
      {},
      {"a", "b"},
      {"a", "--slot", "1"},
      {"a", "--size"},
      {"a", "--size", "1x1", "--size", "2x2"},
  };
  for (const auto& arguments : refused) {
    EXPECT_THROW(CommandLine(arguments, kOptions, 1), CommandLineError) << arguments.size();
  }
}

TEST(CommandLine, TakesValuesAfterAnEqualsSignAndArgumentsAfterTheEndOfOptions) {
  // Two positional arguments are required here, and both come after "--", where a leading dash no
  // longer makes an option.
  const std::vector<std::string_view> arguments{"--size=10x20", "--", "--no-brick", "-q"};
  const CommandLine line(arguments, kOptions, 2);
  EXPECT_EQ(line.Value("--size"), "10x20");
  EXPECT_FALSE(line.Has("--no-brick"));
  EXPECT_EQ(line.Positional(0), "--no-brick");
  EXPECT_EQ(line.Positional(1), "-q");
}

TEST(CommandLine, TakesTheShortFormAsTheLongOption) {
  // The third field is the short form. Its value may be the next argument or follow directly, as
  // in "-op.png".
  constexpr OptionSpec kOut[] = {{"--out", true, "-o"}};
  for (const std::vector<std::string_view>& arguments :
       std::vector<std::vector<std::string_view>>{{"a", "-o", "p.png"}, {"-op.png", "a"}}) {
    EXPECT_EQ(CommandLine(arguments, kOut, 1).Value("--out"), "p.png") << arguments[1];
  }
  // Both spellings count as one option, so using each once is already a repeat.
  const std::vector<std::string_view> twice{"a", "-o", "p.png", "--out", "q.png"};
  EXPECT_THROW(CommandLine(twice, kOut, 1), CommandLineError);
}

TEST(CommandLine, TakesANegativeNumberAsAValue) {
  // The argument after an option that takes a value is its value, even with a leading dash.
  const std::vector<std::string_view> arguments{"a", "--size", "-5"};
  EXPECT_EQ(CommandLine(arguments, kOptions, 1).Value("--size"), "-5");
}

TEST(CommandLine, AnswersHelpBeforeLookingAtTheRest) {
  for (std::string_view help : {"--help", "-h"}) {
    // "--slot" is unknown and would raise CommandLineError by itself, so help has to be found
    // before the other arguments are judged.
    const std::vector<std::string_view> arguments{"--slot", help};
    EXPECT_THROW(CommandLine(arguments, kOptions, 1), HelpRequested) << help;
  }
  // After "--" the same word is an ordinary argument and asks for no help.
  const std::vector<std::string_view> afterEnd{"--", "--help"};
  EXPECT_EQ(CommandLine(afterEnd, kOptions, 1).Positional(0), "--help");
}

TEST(CommandLine, NamesTheMistake) {
  const std::vector<std::pair<std::vector<std::string_view>, std::string>> mistakes{
      {{"a", "--slot", "1"}, "unknown option '--slot'"},
      {{"a", "--slot=1"}, "unknown option '--slot'"},
      {{"a", "--no-brick", "--no-brick"}, "--no-brick given twice"},
      {{"a", "--size=1x1", "--size", "2x2"}, "--size given twice"},
      {{}, "missing argument"},
      {{"a", "b"}, "too many arguments"},
  };
  for (const auto& [arguments, text] : mistakes) {
    try {
      const CommandLine line(arguments, kOptions, 1);
      // Reached only if nothing was thrown; it records the failure without ending the loop, so the
      // remaining rows still run.
      ADD_FAILURE() << text;
    } catch (const CommandLineError& error) {
      EXPECT_EQ(error.what(), text);
    }
  }
}

}  // namespace
}  // namespace zevo::cli
