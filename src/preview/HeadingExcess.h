// SPDX-License-Identifier: GPL-3.0-or-later
// How far the extended angle of a whole heading lies from the exact angle, by integer arithmetic.
#pragma once

#include <cstdint>

namespace zevo {

// Headings below this in size have their excess computed here.
inline constexpr std::int64_t kExcessHeadingLimit = std::int64_t{1} << 31;

// d = a − h × π/180, where a = (h × π) × (1/180) as the extended arithmetic forms it, with π and
// 1/180 the extended values nearest to them; within 2^-93 for |h| < kExcessHeadingLimit. The
// extended products are rounded here from exact 128-bit products, as the arithmetic rounds them.
// Inline: every FORWARD needs it.
namespace heading_excess {

__extension__ typedef unsigned __int128 Unsigned128;
__extension__ typedef __int128 Signed128;

// The 64-bit significands of the extended π (× 2^-62) and 1/180 (× 2^-71).
constexpr std::uint64_t kPiSignificand = 0xc90fdaa22168c235;
constexpr std::uint64_t kOneOver180Significand = 0xb60b60b60b60b60b;
// π/180 × 2^134, cut to a whole number and taken modulo 2^128 (it needs 129 bits).
constexpr std::uint64_t kDegreeHigh = 0x1df46a2529d3915c;
constexpr std::uint64_t kDegreeLow = 0x1d8becdd290b89b2;
// The units of the fixed-point arithmetic below are 2^-134. An excess below 2^-37 in size is
// below 2^97 units; cut by 2^40 units it still keeps 57 significant bits.
constexpr int kUnitExponent = 134;
constexpr int kCut = 40;
constexpr double kCutUnit = 0x1p-94;
static_assert(kUnitExponent - kCut == 94);

// A 64-bit significand rounded from a wider product, to nearest with ties to even, and the number
// of bits it dropped: the product is about significand × 2^dropped.
struct Rounded {
  std::uint64_t significand;
  int dropped;
};

// kept, the bits below it (rest) and the value of half its last bit, rounded to nearest even.
inline Rounded RoundKept(std::uint64_t kept, std::uint64_t rest, std::uint64_t half, int dropped) {
  if (rest > half || (rest == half && (kept & 1) != 0)) {
    ++kept;
    if (kept == 0) return {std::uint64_t{1} << 63, dropped + 1};  // the next power of two
  }
  return {kept, dropped};
}

// h × the significand of π, for 0 < h < 2^31: a product of 64 to 95 bits.
inline Rounded RoundTurnProduct(Unsigned128 product) {
  const auto high = static_cast<std::uint64_t>(product >> 64);
  const auto low = static_cast<std::uint64_t>(product);
  if (high == 0) return {low, 0};
  const int dropped = 64 - __builtin_clzll(high);
  const std::uint64_t kept = (high << (64 - dropped)) | (low >> dropped);
  const std::uint64_t below = (std::uint64_t{1} << dropped) - 1;
  return RoundKept(kept, low & below, std::uint64_t{1} << (dropped - 1), dropped);
}

// The product of two 64-bit significands: 127 or 128 bits.
inline Rounded RoundSignificandProduct(Unsigned128 product) {
  const auto high = static_cast<std::uint64_t>(product >> 64);
  const auto low = static_cast<std::uint64_t>(product);
  constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
  if ((high & kTopBit) != 0) return RoundKept(high, low, kTopBit, 64);
  return RoundKept((high << 1) | (low >> 63), low & (kTopBit - 1), kTopBit >> 1, 63);
}

}  // namespace heading_excess

// For h > 0: t = fl(h × π) = T × 2^(s1 − 62), a = fl(t × 1/180) = A × 2^(s1 + s2 − 133); in units
// of 2^-134, a is A << (s1 + s2 + 1), a shift of 64 or more. The difference from h × π/180 is
// small, so arithmetic modulo 2^128 gives it exactly.
inline double HeadingExcess(std::int64_t heading) {
  using namespace heading_excess;
  if (heading == 0) return 0;
  const auto magnitude = static_cast<std::uint64_t>(heading < 0 ? -heading : heading);
  const Rounded turned = RoundTurnProduct(Unsigned128{magnitude} * kPiSignificand);
  const Rounded angle =
      RoundSignificandProduct(Unsigned128{turned.significand} * kOneOver180Significand);
  const int shift = turned.dropped + angle.dropped + 1;
  const Unsigned128 angleUnits = Unsigned128{angle.significand << (shift - 64)} << 64;
  const Unsigned128 exactUnits =
      (Unsigned128{magnitude * kDegreeHigh} << 64) + Unsigned128{magnitude} * kDegreeLow;
  const auto excessUnits = static_cast<Signed128>(angleUnits - exactUnits);
  const double excess =
      static_cast<double>(static_cast<std::int64_t>(excessUnits >> kCut)) * kCutUnit;
  return heading < 0 ? -excess : excess;
}

}  // namespace zevo
