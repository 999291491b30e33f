// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the --size WxH option: accepted sizes, the default, and what is refused.
#include "cli/DrawingSize.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "cli/CommandLineError.h"

namespace zevo::cli {
namespace {

// Runs ParseDrawingSize over a table whose rows pair an option with the size it must give, or with
// nothing where the parser must throw CommandLineError. One loop serves both kinds of row, so a
// new case needs only a new row.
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
      // A refused row must carry a string, since the option is dereferenced here; the row without
      // an option expects a size and takes the other branch.
      EXPECT_THROW(ParseDrawingSize(c.option), CommandLineError) << *c.option;
    }
  }
}

}  // namespace
}  // namespace zevo::cli
