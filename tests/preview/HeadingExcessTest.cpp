// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the heading excess against the extended angle over the whole heading range.
#include "preview/HeadingExcess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "preview/ForwardMove.h"

namespace zevo {
namespace {

// The excess from the extended angle itself: π/180 in three parts of 32 bits, whose products
// with the heading are exact, and a fourth for the rest.
long double ExcessOfExtendedAngle(std::int64_t heading) {
  const long double h = static_cast<long double>(heading);
  const long double angle = HeadingAngle(TurtleReal(h));
  long double excess = angle - h * 0x8efa3513p-37L;
  excess -= h * -0xd62c6ea4p-70L;
  excess -= h * 0xec5f66e9p-105L;
  return excess - h * 0x90b89b2016f5dea0p-170L;
}

TEST(HeadingExcess, AgreesWithTheExtendedAngleOverTheWholeRange) {
  std::vector<std::int64_t> headings = {1,          2,    30,    90,     180,        359,
                                        360,        1000, 32767, 65536,  1 << 20,    36000001,
                                        2147483647, -1,   -180,  -32768, -2147483647};
  std::mt19937_64 random(31);
  std::uniform_int_distribution<std::int64_t> anyHeading(-2147483647, 2147483647);
  for (int i = 0; i < 20000; ++i) headings.push_back(anyHeading(random));
  for (std::int64_t heading : headings) {
    const long double expected = ExcessOfExtendedAngle(heading);
    EXPECT_LE(std::fabs(HeadingExcess(heading) - expected), 0x1p-88L) << "heading " << heading;
  }
  EXPECT_EQ(HeadingExcess(0), 0);
}

}  // namespace
}  // namespace zevo
