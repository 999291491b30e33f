// SPDX-License-Identifier: GPL-3.0-or-later
// The records read as "Download" sends them, against the arithmetic of the plotter program's
// forward subroutine and the brick's loops.
#include "plotter/PlotterDifferences.h"

#include "language/RecordCodes.h"
#include "plotter/DrawingDownload.h"

namespace zevo {
namespace {

// The variable takes the low 16 bits of the product, as the brick's multiplication does.
std::int16_t RequestedSquare(std::int16_t argument) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(argument * argument));
}

std::string Quoted(const char* command, std::int16_t argument) {
  return std::string(command) + " " + std::to_string(argument);
}

}  // namespace

std::int32_t PlotterForwardMm(std::int16_t argument) {
  const std::int32_t square = RequestedSquare(argument);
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
      if (RequestedSquare(argument) != argument * argument) note(DifferenceKind::kForwardOverflows);
      if (argument < 0) note(DifferenceKind::kForwardBackwards);
    } else if (record.Code.View().starts_with(record_code::kRepeat) && argument == 0) {
      note(DifferenceKind::kRepeatWithoutEnd);
    }
  }
  return found;
}

std::string DifferenceText(const PlotterDifference& difference) {
  const std::string line = "Line " + std::to_string(difference.line) + ": ";
  switch (difference.kind) {
    case DifferenceKind::kForwardOverflows: {
      const std::int32_t mm = PlotterForwardMm(difference.argument);
      const std::string moves =
          mm == 0 ? "will not move at all" : "will move about " + std::to_string(mm) + " mm";
      return line + "the plotter " + moves + " for " + Quoted("FORWARD", difference.argument) +
             ": its program squares the distance in 16 bits, which hold no more than 181 squared.";
    }
    case DifferenceKind::kForwardBackwards:
      return line + Quoted("FORWARD", difference.argument) +
             " draws backwards in the preview, but the plotter moves forwards.";
    case DifferenceKind::kRepeatWithoutEnd:
      return line + "REPEAT 0 repeats 500 times in the preview, but without end on the brick.";
  }
  return line;
}

}  // namespace zevo
