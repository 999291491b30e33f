// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the number syntax: decimal and hexadecimal ranges, and arguments that are no number.
#include "language/NumberSyntax.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "host/ActionError.h"

namespace zevo {
namespace {

// Runs the number parser over words at and just past the 32-bit limits and over malformed ones,
// where an empty optional means the word is refused. Decimal words follow the signed range, while
// hexadecimal ones fill up to 32 bits read as two's complement, so $FFFFFFFF gives -1. A second
// test covers the conversion that throws instead of returning an empty optional.
struct NumberCase {
  std::string_view word;
  std::optional<std::int32_t> value;
};

TEST(NumberSyntax, ReadsDecimalAndHexadecimalWithinTheirRanges) {
  const NumberCase cases[] = {
      {"10", 10},
      {"-5", -5},
      {"+5", 5},
      {"0000000005", 5},
      {"00000000000000000000050", 50},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999", std::nullopt},
      {"$10", 16},
      {"$1f", 31},
      {"$FFFFFFFF", -1},
      {"$80000000", -2147483647 - 1},
      {"$0000000000FF", 255},
      {"$100000000", std::nullopt},
      {"$", std::nullopt},
      {"-$10", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"", std::nullopt},
      {"1O", std::nullopt},
      {" 1", std::nullopt},
      {"1.5", std::nullopt},
      {"$G", std::nullopt},
      {"--1", std::nullopt},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(ParseNumber(c.word), c.value) << "word «" << c.word << "»";
  }
}

TEST(NumberSyntax, ArgumentThatIsNoNumberEndsTheActionWithTheConversionText) {
  EXPECT_EQ(ArgumentValue("-32768"), -32768);
  try {
    ArgumentValue("");
    // Reached only when nothing was thrown; without it, a conversion that quietly returned a value
    // would pass the test.
    FAIL() << "an empty argument converted";
  } catch (const ActionError& error) {
    EXPECT_STREQ(error.what(), "'' is not a valid integer value");
  }
}

}  // namespace
}  // namespace zevo
