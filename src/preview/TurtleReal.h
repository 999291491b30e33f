// SPDX-License-Identifier: GPL-3.0-or-later
// The turtle precision: reals with a 40-bit significand, worked on in 80-bit extended precision.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace zevo {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the turtle arithmetic needs the 80-bit extended long double (64-bit significand)");

namespace turtle_precision {

// 2^exponent, for the constants of the rounding below.
template <typename Real>
constexpr Real PowerOfTwo(int exponent) {
  Real value = 1;
  for (int bit = 0; bit < exponent; ++bit) value *= 2;
  return value;
}

// x rounded to 40 significant bits, to nearest with either neighbour at a tie: Veltkamp's
// splitting of the significand into its first 40 bits and the rest.
template <typename Real>
Real NearestFortyBits(Real x) {
  constexpr Real kSplitter = PowerOfTwo<Real>(std::numeric_limits<Real>::digits - 40) + 1;
  const Real scaled = kSplitter * x;
  return scaled - (scaled - x);
}

}  // namespace turtle_precision

// The value rounded to 40 significant bits, to nearest with ties away from zero. A tie is the one
// case where x lies exactly halfway: then the neighbour on the other side of x is a 40-bit number
// too, and the one farther from zero is taken.
template <typename Real>
Real RoundToTurtlePrecision(Real x) {
  using turtle_precision::NearestFortyBits;
  if (!std::isfinite(x)) return x;
  const Real nearest = NearestFortyBits(x);
  const Real rest = x - nearest;  // exact
  if (rest == 0) return nearest;
  const Real other = nearest + 2 * rest;
  if (NearestFortyBits(other) != other) return nearest;  // no tie
  return std::fabs(nearest) < std::fabs(x) ? other : nearest;
}

// A real of the turtle state (Heading, TurtleX, TurtleY): every store rounds to the turtle
// precision; Value() gives it back exactly, for extended-precision arithmetic.
class TurtleReal {
 public:
  constexpr TurtleReal() = default;
  explicit TurtleReal(long double value)
      : value_(static_cast<double>(RoundToTurtlePrecision(value))) {}
  // A double that has at most 40 significant bits already, stored without rounding again.
  static TurtleReal FromFortyBits(double value) {
    TurtleReal real;
    real.value_ = value;
    return real;
  }
  // Whole numbers of 32 bits need no rounding.
  explicit constexpr TurtleReal(std::int32_t whole) : value_(whole) {}

  long double Value() const { return value_; }
  // The value as a double, which holds it exactly.
  double Exact() const { return value_; }

  // TurtleReal(Value() + n): the sum with a whole number at the turtle precision. A whole value
  // below 2^39 in size has a whole sum below 2^40, exact in a double and needing no rounding.
  TurtleReal PlusWhole(std::int64_t n) const {
    constexpr double kQuickLimit = 0x1p39;
    if (!(std::fabs(value_) < kQuickLimit) || !IsWhole()) return TurtleReal(Value() + n);
    return FromFortyBits(value_ + static_cast<double>(n));
  }

 private:
  // Whether the value is a whole number; for values below 2^63 in size.
  bool IsWhole() const { return static_cast<double>(static_cast<std::int64_t>(value_)) == value_; }

  // 40 significant bits fit a double exactly, and a double loads and stores faster than an
  // extended value; turtle values never come near the ends of the double's range.
  double value_ = 0;
};

// Pixel coordinates beyond this are clamped to it before rounding, so rounding cannot overflow.
inline constexpr double kPixelLimit = 1073741824.0;  // 2^30

namespace turtle_precision {

// 1.5 × 2^(digits − 1): added to a value below 2^(digits − 2) in size, it leaves no bits below
// the units, rounded as the arithmetic rounds.
template <typename Real>
constexpr Real UnitsOnly() {
  return PowerOfTwo<Real>(std::numeric_limits<Real>::digits - 1) * Real{1.5};
}

}  // namespace turtle_precision

// The pixel of a real coordinate: the nearest integer, ties to the even one. Stored turtle
// values round as doubles, extended expressions as extended values.
template <typename Real>
std::int32_t NearestPixel(Real value) {
  constexpr Real kUnitsOnly = turtle_precision::UnitsOnly<Real>();
  const Real limit = kPixelLimit;
  if (value > limit) value = limit;
  if (value < -limit) value = -limit;
  const Real whole = (value + kUnitsOnly) - kUnitsOnly;
  return static_cast<std::int32_t>(static_cast<double>(whole));
}

}  // namespace zevo
