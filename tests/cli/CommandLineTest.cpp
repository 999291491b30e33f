// Tests of a zevoc command's arguments: options anywhere, a dash as input, what is refused.
#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "cli/CommandLineError.h"

namespace zevo::cli {
namespace {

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

}  // namespace
}  // namespace zevo::cli
