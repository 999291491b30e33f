// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the turtle precision: rounding on store, sums, and pixels.
#include "preview/TurtleReal.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace zevo {
namespace {

// Checks the number type in which the turtle's position and heading are kept, and its way to
// pixels. A value is rounded to 40 significant bits when stored, ties away from zero, and a sum
// with a whole number is rounded again in the same way. NearestPixel follows another rule: ties go
// to the even pixel, and the result is clamped to ±2^30.
struct RoundingCase {
  const char* what;
  long double value;
  long double stored;
};

TEST(TurtleReal, StoresFortyBitsRoundingTiesAwayFromZero) {
  constexpr long double kHalfStep = 0x1p-40L;  // half of the last kept bit at 1
  // The cases that are 2^-63 beside a tie need a long double with 64 significant bits; in a
  // narrower one they would collapse onto the tie itself.
  const RoundingCase cases[] = {
      {"exact", 413.0L, 413.0L},
      {"forty bits exact", 1 + 0x1p-39L, 1 + 0x1p-39L},
      {"tie goes up", 1 + kHalfStep, 1 + 0x1p-39L},
      {"tie goes away from zero when negative", -(1 + kHalfStep), -(1 + 0x1p-39L)},
      {"tie on an even neighbour still goes away", 1 + 3 * kHalfStep, 1 + 0x1p-38L},
      {"below a tie goes down", 1 + kHalfStep - 0x1p-63L, 1.0L},
      {"above a tie goes up", 1 + kHalfStep + 0x1p-63L, 1 + 0x1p-39L},
      {"carry into the next power of two", 2 - 0x1p-41L, 2.0L},
      {"zero", 0.0L, 0.0L},
      {"one tenth lies above", 0.1L, 0x1.999999999ap-4L},
      {"seven tenths lie below", 7 * 0.1L, 0x1.6666666666p-1L},
  };
  for (const RoundingCase& c : cases) {
    EXPECT_EQ(TurtleReal(c.value).Value(), c.stored) << c.what;
  }
}

TEST(TurtleReal, WholeNumbersBelowTwoToTheFortyStayExact) {
  EXPECT_EQ(TurtleReal(1099511627775.0L).Value(), 1099511627775.0L);
  EXPECT_EQ(TurtleReal(1099511627777.0L).Value(), 1099511627778.0L);  // 2^40 + 1 is a tie
}

struct SumCase {
  long double value;
  std::int64_t whole;
  long double sum;
};

TEST(TurtleReal, SumsWithWholeNumbersRoundLikeAnyStore) {
  // In the last case 1025 takes 11 of the 40 bits, which leaves 29 for the fraction, so the 2^-39
  // is lost.
  const SumCase cases[] = {
      {359, 1, 360},
      {-90, -2147483648LL, -2147483738.0L},
      {549755813887.0L, 1, 549755813888.0L},    // 2^39 − 1 + 1
      {1099511627774.0L, 3, 1099511627778.0L},  // 2^40 + 1 is a tie, away from zero
      {-1099511627774.0L, -3, -1099511627778.0L},
      {0.5L, 1, 1.5L},
      {1 + 0x1p-39L, 1024, 1025.0L},  // the fraction falls below 40 bits
  };
  for (const SumCase& c : cases) {
    EXPECT_EQ(TurtleReal(c.value).PlusWhole(c.whole).Value(), c.sum)
        << double(c.value) << " + " << c.whole;
  }
}

struct PixelCase {
  long double value;
  std::int32_t pixel;
};

TEST(TurtleReal, PixelsRoundToNearestTiesToEvenAndClampBeyondTwoToTheThirty) {
  // 1073741823.5 reaches 2^30 by rounding to even, not by the clamp; 1e30 would not fit the 32-bit
  // result without it.
  const PixelCase cases[] = {
      {22.5L, 22},        {23.5L, 24},          {-22.5L, -22},       {-23.5L, -24},
      {373.16L, 373},     {22.500001L, 23},     {0.5L, 0},           {-0.5L, 0},
      {5e9L, 1073741824}, {-5e9L, -1073741824}, {1e30L, 1073741824}, {1073741823.5L, 1073741824},
  };
  for (const PixelCase& c : cases) EXPECT_EQ(NearestPixel(c.value), c.pixel) << double(c.value);
}

}  // namespace
}  // namespace zevo
