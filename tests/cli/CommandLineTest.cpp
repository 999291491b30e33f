#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "cli/CommandLineError.h"
#include "cli/DrawingSize.h"
#include "cli/StatusReport.h"
#include "language/TextEditor.h"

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

struct SizeCase {
  std::optional<std::string_view> option;
  std::optional<DrawingSize> size;  // nothing: refused
};

TEST(DrawingSize, ReadsWidthTimesHeightWithTheWindowsAreaAsDefault) {
  const SizeCase cases[] = {
      {std::nullopt, DrawingSize{460, 413}},
      {"700x600", DrawingSize{700, 600}},
      {"1x32767", DrawingSize{1, 32767}},
      {"0x10", std::nullopt},
      {"10x32768", std::nullopt},
      {"-5x10", std::nullopt},
      {"+5x10", std::nullopt},
      {"10X10", std::nullopt},
      {"10x", std::nullopt},
      {"x10", std::nullopt},
      {"10x10x10", std::nullopt},
      {" 10x10", std::nullopt},
      {"", std::nullopt},
  };
  for (const SizeCase& c : cases) {
    if (c.size) {
      const DrawingSize size = ParseDrawingSize(c.option);
      EXPECT_EQ(size.width, c.size->width) << c.option.value_or("(none)");
      EXPECT_EQ(size.height, c.size->height) << c.option.value_or("(none)");
    } else {
      EXPECT_THROW(ParseDrawingSize(c.option), CommandLineError) << *c.option;
    }
  }
}

TEST(StatusReport, PlacesAPositionOnItsLineCountingBreaksAsTwo) {
  const TextEditor editor("LEFT 90\nFORWARD 1O *\n\n*");
  const std::pair<int, TextPoint> cases[] = {
      {0, {1, 1}}, {6, {1, 7}}, {8, {1, 9}}, {9, {2, 1}}, {17, {2, 9}}, {23, {3, 1}}, {25, {4, 1}},
  };
  for (const auto& [position, point] : cases) {
    EXPECT_EQ(PointOf(editor, position).line, point.line) << position;
    EXPECT_EQ(PointOf(editor, position).column, point.column) << position;
  }
  EXPECT_EQ(PointOf(TextEditor(""), 0).line, 1);
  EXPECT_EQ(PointOf(TextEditor(""), 0).column, 1);
}

}  // namespace
}  // namespace zevo::cli
