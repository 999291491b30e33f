// SPDX-License-Identifier: GPL-3.0-or-later
// Moving the turtle forward: sine and cosine from a degree table and the heading's excess,
// rounded to the turtle precision.
#include "preview/ForwardMove.h"

#include <array>
#include <bit>
#include <cmath>

#include "preview/HeadingExcess.h"

namespace zevo {
namespace {

constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr long double kOneOver180 = 1.0L / 180.0L;

// Sine and cosine of the whole degrees 0..359 within about an ulp, exact at multiples of 90; as
// extended values, and as doubles for the quick way.
struct DegreeTable {
  std::array<long double, 360> sine{};
  std::array<long double, 360> cosine{};
  std::array<long double, 360> negatedCosine{};
  std::array<double, 360> quickSine{};
  std::array<double, 360> quickCosine{};
  std::array<double, 360> quickNegatedCosine{};
};

DegreeTable MakeDegreeTable() {
  DegreeTable table;
  for (int degree = 0; degree < 360; ++degree) {
    const long double angle = HeadingAngle(TurtleReal(degree));
    const long double excess = HeadingExcess(degree);
    // sin(m°) = sin(a − d) and cos(m°) = cos(a − d), with d² too small to count.
    table.sine[degree] = std::sin(angle) - std::cos(angle) * excess;
    table.cosine[degree] = std::cos(angle) + std::sin(angle) * excess;
  }
  for (int quarter = 0; quarter < 4; ++quarter) {
    constexpr long double kUnit[4] = {0, 1, 0, -1};
    table.sine[quarter * 90] = kUnit[quarter];
    table.cosine[quarter * 90] = kUnit[(quarter + 1) % 4];
  }
  for (int degree = 0; degree < 360; ++degree) {
    table.negatedCosine[degree] = -table.cosine[degree];
    table.quickSine[degree] = static_cast<double>(table.sine[degree]);
    table.quickCosine[degree] = static_cast<double>(table.cosine[degree]);
    table.quickNegatedCosine[degree] = -table.quickCosine[degree];
  }
  return table;
}

const DegreeTable& Degrees() {
  static const DegreeTable kTable = MakeDegreeTable();
  return kTable;
}

// The factor f of a move along one axis (the sine for x, the negated cosine for y) as
// f ≈ base + slope × d for the heading's excess d.
struct AxisFactor {
  const long double& base;
  const long double& slope;
  double quickBase;
  double quickSlope;
  long double (*exact)(long double angle);
};

long double Sine(long double angle) {
  return std::sin(angle);
}
long double NegatedCosine(long double angle) {
  return -std::cos(angle);
}

// The quick way, in doubles: v = coordinate + pixels × f from an estimate of f within 2^-52. Every
// coordinate that the extended arithmetic can give lies within |pixels| 2^-51 + |v| 2^-52 of v;
// when all of them lie inside the rounding cell of v's nearest 40-bit number, half its unit to
// either side, that number is the new coordinate. Powers of two, whose cell is smaller below, and
// numbers too small for the bit arithmetic take the extended way. The verdict is given without a
// branch, so that both coordinates are checked together.
[[gnu::always_inline]] inline bool QuickCoordinate(double coordinate, double pixels,
                                                   double estimate, double& moved) {
  const double sum = coordinate + pixels * estimate;
  const double nearest = turtle_precision::NearestFortyBits(sum);
  const double spread = std::fabs(pixels) * 0x1p-51 + std::fabs(sum) * 0x1p-52;
  constexpr int kExponentShift = 52;
  constexpr std::uint64_t kExponentMask = 0x7FF;
  constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kExponentShift) - 1;
  constexpr std::uint64_t kHalfUnitBelow = 40;  // the 40-bit unit is 2^-39 of the leading bit
  const auto bits = std::bit_cast<std::uint64_t>(nearest);
  const std::uint64_t exponent = (bits >> kExponentShift) & kExponentMask;
  // Below the limit the shift wraps round; the first test refuses those numbers anyway.
  const double halfUnit = std::bit_cast<double>((exponent - kHalfUnitBelow) << kExponentShift);
  moved = nearest;
  return (exponent > kHalfUnitBelow) & ((bits & kFractionMask) != 0) &
         (std::fabs(sum - nearest) + spread < halfUnit);
}

// The extended way: the estimate of f within 2^-59, whose margin's two ends give the same
// coordinate when f does (the result grows or falls steadily with f); otherwise f itself.
long double ExtendedCoordinate(long double coordinate, long double pixels, long double estimate,
                               TurtleReal heading, const AxisFactor& factor) {
  constexpr long double kMargin = 0x1p-59L;
  const long double low = coordinate + pixels * (estimate - kMargin);
  const long double high = coordinate + pixels * (estimate + kMargin);
  const long double moved = RoundToTurtlePrecision(low);
  if (low == high || moved == RoundToTurtlePrecision(high)) return moved;
  return coordinate + pixels * factor.exact(HeadingAngle(heading));
}

TurtleReal MovedCoordinate(TurtleReal coordinate, std::int32_t pixels, const AxisFactor& factor,
                           double excess, TurtleReal heading) {
  double quick = 0;
  const double quickEstimate = factor.quickBase + factor.quickSlope * excess;
  if (QuickCoordinate(coordinate.Exact(), pixels, quickEstimate, quick))
    return TurtleReal::FromFortyBits(quick);
  const long double estimate = factor.base + factor.slope * excess;
  return TurtleReal(ExtendedCoordinate(coordinate.Value(), pixels, estimate, heading, factor));
}

int DegreeOf(std::int64_t heading) {
  const auto degree = static_cast<int>(heading % 360);
  return degree < 0 ? degree + 360 : degree;
}

}  // namespace

long double HeadingAngle(TurtleReal heading) {
  return (heading.Value() * kPi) * kOneOver180;
}

void MoveForwardDirectly(TurtleState& turtle, std::int32_t pixels) {
  const long double angle = HeadingAngle(turtle.Heading);
  turtle.TurtleX = TurtleReal(turtle.TurtleX.Value() + pixels * std::sin(angle));
  turtle.TurtleY = TurtleReal(turtle.TurtleY.Value() - pixels * std::cos(angle));
}

// The move of both coordinates, each the quick way where it can, else the extended way.
[[gnu::noinline]] void MoveEachCoordinate(TurtleState& turtle, std::int32_t pixels, double excess,
                                          int degree) {
  const DegreeTable& degrees = Degrees();
  const AxisFactor sine{degrees.sine[degree], degrees.cosine[degree], degrees.quickSine[degree],
                        degrees.quickCosine[degree], Sine};
  const AxisFactor negatedCosine{degrees.negatedCosine[degree], degrees.sine[degree],
                                 degrees.quickNegatedCosine[degree], degrees.quickSine[degree],
                                 NegatedCosine};
  turtle.TurtleX = MovedCoordinate(turtle.TurtleX, pixels, sine, excess, turtle.Heading);
  turtle.TurtleY = MovedCoordinate(turtle.TurtleY, pixels, negatedCosine, excess, turtle.Heading);
}

// The sine and cosine of a = m° + d follow from the table for m = heading mod 360 and the small
// excess d: sin a ≈ sin m° + d cos m°, −cos a ≈ −cos m° + d sin m°. d lies below 2^-37, so the
// terms left out are below 2^-75. Almost every move takes the quick way for both coordinates,
// checked at once; the rest go through MoveEachCoordinate, which gives them the same values.
void MoveForward(TurtleState& turtle, std::int32_t pixels) {
  if (pixels == 0) return;  // adds nothing to either coordinate
  const double heading = turtle.Heading.Exact();
  if (!(std::fabs(heading) < kExcessHeadingLimit)) return MoveForwardDirectly(turtle, pixels);
  const auto whole = static_cast<std::int64_t>(heading);
  if (static_cast<double>(whole) != heading) return MoveForwardDirectly(turtle, pixels);
  const double excess = HeadingExcess(whole);
  const int degree = DegreeOf(whole);
  const DegreeTable& degrees = Degrees();
  const double sineEstimate = degrees.quickSine[degree] + degrees.quickCosine[degree] * excess;
  const double negatedCosineEstimate =
      degrees.quickNegatedCosine[degree] + degrees.quickSine[degree] * excess;
  double x = 0;
  double y = 0;
  const bool quickX = QuickCoordinate(turtle.TurtleX.Exact(), pixels, sineEstimate, x);
  const bool quickY = QuickCoordinate(turtle.TurtleY.Exact(), pixels, negatedCosineEstimate, y);
  if (!(quickX & quickY)) return MoveEachCoordinate(turtle, pixels, excess, degree);
  turtle.TurtleX = TurtleReal::FromFortyBits(x);
  turtle.TurtleY = TurtleReal::FromFortyBits(y);
}

}  // namespace zevo
