// The turtle precision: reals with a 40-bit significand, worked on in 80-bit extended precision.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace zevo {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the turtle arithmetic needs the 80-bit extended long double (64-bit significand)");

// The extended value rounded to 40 significant bits, to nearest with ties away from zero.
inline long double RoundToTurtlePrecision(long double value) {
  constexpr std::uint64_t kDroppedBits = (std::uint64_t{1} << 24) - 1;  // 64 - 40 bits
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 23;
  constexpr std::uint16_t kExponentMask = 0x7FFF;
  std::uint64_t significand = 0;
  std::uint16_t signAndExponent = 0;
  std::memcpy(&significand, &value, sizeof significand);
  std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + sizeof significand,
              sizeof signAndExponent);
  if ((signAndExponent & kExponentMask) == kExponentMask) return value;  // infinity or NaN
  // Adding half of the last kept bit to the magnitude and cutting rounds ties away from zero.
  std::uint64_t rounded = significand + kHalf;
  if (rounded < significand) {  // carried out of the top bit: the next power of two
    rounded = std::uint64_t{1} << 63;
    ++signAndExponent;
  }
  rounded &= ~kDroppedBits;
  long double result = 0;
  std::memcpy(&result, &rounded, sizeof rounded);
  std::memcpy(reinterpret_cast<char*>(&result) + sizeof rounded, &signAndExponent,
              sizeof signAndExponent);
  return result;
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

// The pixel of a real coordinate: the nearest integer, ties to the even one.
inline std::int32_t NearestPixel(long double value) {
  if (value > kPixelLimit) value = kPixelLimit;
  if (value < -kPixelLimit) value = -kPixelLimit;
  return static_cast<std::int32_t>(std::lrint(value));
}

}  // namespace zevo
