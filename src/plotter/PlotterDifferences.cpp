// SPDX-License-Identifier: GPL-3.0-or-later
// The records read as "Download" sends them, against the arithmetic of the plotter program's
// forward subroutine and the brick's loops.
#include "plotter/PlotterDifferences.h"

#include "language/RecordCodes.h"
#include "plotter/DrawingDownload.h"
#include "plotter/PlotterTexts.h"

namespace zevo {
namespace {

// The variable takes the low 16 bits of the product, as the brick's multiplication does.
std::int16_t RequestedSquare(std::int16_t argument) {
  // The product is formed in int, where even -32768 squared fits, and only then cut: 200 gives
  // 40000, which reads as -25536, and 256 gives 65536, which reads as 0.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(argument * argument));
}

}  // namespace

std::int32_t PlotterForwardMm(std::int16_t argument) {
  const std::int32_t square = RequestedSquare(argument);
  // Counts up to the first whole number whose square reaches the target, at most 182 for a 16-bit
  // square. An argument of 300 wraps to 24464 and gives 157, as 156 squared is 24336.
  std::int32_t mm = 0;
  while (mm * mm < square) ++mm;
  return mm;
}

std::vector<PlotterDifference> FindPlotterDifferences(const FrontEnd& front) {
  std::vector<PlotterDifference> found;
  for (std::int32_t index = 1; index <= front.CommandCount(); ++index) {
    const CommandRecord& record = front.Commands()[index];
    const std::int16_t argument = DownloadedArgument(record);
    const std::int32_t line = front.Source(index).line + 1;
    const auto note = [&](DifferenceKind kind) { found.push_back({kind, line, argument}); };
    if (record.Code == record_code::kForward) {
      // The square fits up to 181 either way from zero. The two tests are independent, so -200 is
      // noted twice, the overflow first.
      if (RequestedSquare(argument) != argument * argument) note(DifferenceKind::kForwardOverflows);
      if (argument < 0) note(DifferenceKind::kForwardBackwards);
    } else if (record.Code.View().starts_with(record_code::kRepeat) && argument == 0) {
      // The argument is tested as cut to 16 bits, so a larger value whose low 16 bits are zero
      // counts as 0 too.
      note(DifferenceKind::kRepeatWithoutEnd);
    }
  }
  return found;
}

Phrase DifferenceText(const PlotterDifference& difference) {
  namespace t = plotter_texts;
  const Phrase line = Phrase::Number(difference.line);
  const Phrase argument = Phrase::Number(difference.argument);
  switch (difference.kind) {
    case DifferenceKind::kForwardOverflows: {
      const std::int32_t mm = PlotterForwardMm(difference.argument);
      // A square that wraps to 0 or less, as for 200 or 256, ends the move at once, so this text
      // names no distance.
      if (mm == 0) return Phrase(t::kForwardDoesNotMove, {line, argument});
      return Phrase(t::kForwardMovesOtherwise, {line, argument, Phrase::Number(mm)});
    }
    case DifferenceKind::kForwardBackwards:
      return Phrase(t::kForwardBackwards, {line, argument});
    case DifferenceKind::kRepeatWithoutEnd:
      return Phrase(t::kRepeatWithoutEnd, {line});
  }
  return Phrase::Verbatim("");
}

}  // namespace zevo
