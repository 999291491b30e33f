#include "preview/ForwardMove.h"

#include <array>
#include <cmath>

namespace zevo {
namespace {

constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr long double kOneOver180 = 1.0L / 180.0L;

// π/180 in four parts: three of 32 significant bits, whose products with a heading below 2^31
// are exact, and the rest.
constexpr long double kDegree1 = 0x8efa3513p-37L;
constexpr long double kDegree2 = -0xd62c6ea4p-70L;
constexpr long double kDegree3 = 0xec5f66e9p-105L;
constexpr long double kDegree4 = 0x90b89b2016f5dea0p-170L;

// Headings up to this size take the quick way; larger ones compute the sine and the cosine.
constexpr long double kQuickHeadingLimit = 0x1p31L;

// The excess d of the extended angle a of a whole heading h over the exact h × π/180. The first
// three subtractions are exact, as each pair lies within a factor of two of each other.
long double AngleExcess(long double angle, long double heading) {
  long double excess = angle - heading * kDegree1;
  excess -= heading * kDegree2;
  excess -= heading * kDegree3;
  return excess - heading * kDegree4;
}

// Sine and cosine of the whole degrees 0..359, within about an ulp, exact at multiples of 90.
struct DegreeTable {
  std::array<long double, 360> sine{};
  std::array<long double, 360> cosine{};
};

DegreeTable MakeDegreeTable() {
  DegreeTable table;
  for (int degree = 0; degree < 360; ++degree) {
    const long double heading = degree;
    const long double angle = HeadingAngle(TurtleReal(heading));
    const long double excess = AngleExcess(angle, heading);
    // sin(m°) = sin(a − d) and cos(m°) = cos(a − d), with d² too small to count.
    table.sine[degree] = std::sin(angle) - std::cos(angle) * excess;
    table.cosine[degree] = std::cos(angle) + std::sin(angle) * excess;
  }
  for (int quarter = 0; quarter < 4; ++quarter) {
    constexpr long double kUnit[4] = {0, 1, 0, -1};
    table.sine[quarter * 90] = kUnit[quarter];
    table.cosine[quarter * 90] = kUnit[(quarter + 1) % 4];
  }
  return table;
}

const DegreeTable& Degrees() {
  static const DegreeTable kTable = MakeDegreeTable();
  return kTable;
}

// The new coordinate coordinate + pixels × f, at the turtle precision, where f is the sine (or
// the negated cosine) known only as an estimate within a few ulps. The extended sine and cosine
// lie within the estimate's margin, and the result grows or falls steadily with f, so when both
// ends of the margin give the same coordinate, f gives it too. Returns false when they differ.
bool SettleCoordinate(long double coordinate, long double pixels, long double estimate,
                      long double& result) {
  const long double margin = std::fabs(estimate) * 0x1p-59L + 0x1p-120L;
  const long double low = coordinate + pixels * (estimate - margin);
  const long double high = coordinate + pixels * (estimate + margin);
  result = RoundToTurtlePrecision(low);
  return low == high || result == RoundToTurtlePrecision(high);
}

// heading is a whole number below 2^31 in size, exact as a double.
int DegreeOf(long double heading) {
  const int degree =
      static_cast<int>(static_cast<std::int64_t>(static_cast<double>(heading)) % 360);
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

// The sine and cosine of a = m° + d follow from the table for m = heading mod 360 and the small
// excess d: sin a ≈ sin m° + d cos m° − d²/2 sin m°, cos a ≈ cos m° − d sin m° − d²/2 cos m°.
void MoveForward(TurtleState& turtle, std::int32_t pixels) {
  if (pixels == 0) return;  // adds nothing to either coordinate
  const long double heading = turtle.Heading.Value();
  if (std::fabs(heading) >= kQuickHeadingLimit) return MoveForwardDirectly(turtle, pixels);
  const long double angle = HeadingAngle(turtle.Heading);
  const long double excess = AngleExcess(angle, heading);
  const long double halfSquare = excess * excess * 0.5L;
  const int degree = DegreeOf(heading);
  const DegreeTable& degrees = Degrees();
  const long double sine = degrees.sine[degree];
  const long double cosine = degrees.cosine[degree];
  const long double sineEstimate = sine + (cosine * excess - sine * halfSquare);
  const long double cosineEstimate = cosine - (sine * excess + cosine * halfSquare);
  long double x = 0;
  long double y = 0;
  if (!SettleCoordinate(turtle.TurtleX.Value(), pixels, sineEstimate, x)) {
    x = turtle.TurtleX.Value() + pixels * std::sin(angle);
  }
  if (!SettleCoordinate(turtle.TurtleY.Value(), pixels, -cosineEstimate, y)) {
    y = turtle.TurtleY.Value() - pixels * std::cos(angle);
  }
  turtle.TurtleX = TurtleReal(x);
  turtle.TurtleY = TurtleReal(y);
}

}  // namespace zevo
