// The turtle precision: reals with a 40-bit significand, worked on in 80-bit extended precision.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace zevo {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the turtle arithmetic needs the 80-bit extended long double (64-bit significand)");

namespace turtle_precision {

// x rounded to 40 significant bits, to nearest with either neighbour at a tie: Veltkamp's
// splitting of the 64-bit significand into 40 and 24 bits, in three exact-enough operations.
inline long double NearestFortyBits(long double x) {
  constexpr long double kSplitter = 16777217.0L;  // 2^24 + 1
  const long double scaled = kSplitter * x;
  return scaled - (scaled - x);
}

}  // namespace turtle_precision

// The extended value rounded to 40 significant bits, to nearest with ties away from zero. A tie
// is the one case where x lies exactly halfway: then the neighbour on the other side of x is a
// 40-bit number too, and the one farther from zero is taken.
inline long double RoundToTurtlePrecision(long double x) {
  using turtle_precision::NearestFortyBits;
  if (!std::isfinite(x)) return x;
  const long double nearest = NearestFortyBits(x);
  const long double rest = x - nearest;  // exact
  if (rest == 0) return nearest;
  const long double other = nearest + 2 * rest;
  if (NearestFortyBits(other) != other) return nearest;  // no tie
  return std::fabs(nearest) < std::fabs(x) ? other : nearest;
}

// A real of the turtle state (Heading, TurtleX, TurtleY): every store rounds to the turtle
// precision; Value() gives it back exactly, for extended-precision arithmetic.
class TurtleReal {
 public:
  constexpr TurtleReal() = default;
  explicit TurtleReal(long double value) : value_(RoundToTurtlePrecision(value)) {}
  long double Value() const { return value_; }

 private:
  long double value_ = 0;
};

// Pixel coordinates beyond this are clamped to it before rounding, so rounding cannot overflow.
inline constexpr long double kPixelLimit = 1073741824.0L;  // 2^30

// The pixel of a real coordinate: the nearest integer, ties to the even one. Adding and taking
// away 1.5 × 2^63 leaves no bits below the units, rounding as the arithmetic does.
inline std::int32_t NearestPixel(long double value) {
  constexpr long double kUnitsOnly = 0x1.8p63L;
  if (value > kPixelLimit) value = kPixelLimit;
  if (value < -kPixelLimit) value = -kPixelLimit;
  const long double whole = (value + kUnitsOnly) - kUnitsOnly;
  return static_cast<std::int32_t>(static_cast<double>(whole));
}

}  // namespace zevo
