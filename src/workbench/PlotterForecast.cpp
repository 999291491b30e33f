// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's turtle at the end of each FORWARD against the carriage where the brick's forward
// subroutine returns, both in millimetres from where the drawing starts.
#include "workbench/PlotterForecast.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "host/ActionError.h"
#include "language/ErrorSink.h"
#include "plotter/ResidentLayout.h"
#include "preview/NullCanvas.h"
#include "preview/PreparedProgram.h"
#include "preview/PreviewInterpreter.h"
#include "preview/PreviewMoves.h"
#include "workbench/BrickDriver.h"
#include "workbench/PaperPath.h"
#include "workbench/ScratchBrick.h"
#include "workbench/WorkbenchTexts.h"

namespace zevo {
namespace {

using namespace std::chrono_literals;

// A drawing of more FORWARDs takes the plotter hours (each begins with a pause of 0.3 s): not
// worth the wait.
constexpr std::int64_t kComparedMoves = 20000;
// Homing and the drawing must end within this much simulated time: a few seconds of the
// computer's at most.
constexpr SimTime kSimulatedLimit = 8h;
// Between two looks at the cancel flag.
constexpr int kStepsBetweenCancelChecks = 4096;

// Each FORWARD's move, in run order.
struct PreviewMove {
  PixelPoint to;
  bool penDown;
};

// The moves of a preview run, and whether it ran a REPEAT 0, which the brick repeats without end.
class MoveEnds : public PathSink {
 public:
  explicit MoveEnds(const PreparedProgram& program) : program_(program) { wantsRecords_ = true; }

  void Move(PixelPoint, PixelPoint to, bool penDown) override { moves_.push_back({to, penDown}); }
  void Mark(PenMarkKind) override {}
  void Record(std::int32_t index, double) override {
    const PreparedRecord& record = program_[index];
    if (record.action == RecordAction::kRepeat && record.argument == 0) endless_ = true;
  }
  const std::vector<PreviewMove>& Moves() const { return moves_; }
  bool Endless() const { return endless_; }

 private:
  const PreparedProgram& program_;
  std::vector<PreviewMove> moves_;
  bool endless_ = false;
};

// Where a FORWARD ends on the paper, and whether it drew.
struct MoveEnd {
  PaperPoint at;
  bool penDown = false;
};

// Errors of the preview's run: the comparison needs a run to the end.
struct RunErrors : ErrorSink {
  bool ErrorRaised() const override { return raised; }
  void ReportError(int) override { raised = true; }
  bool raised = false;
};

// Where the preview's turtle ends each FORWARD, on the paper; none when the preview does not run
// to its end, has more FORWARDs than are compared or runs a REPEAT 0.
std::optional<std::vector<MoveEnd>> PreviewEnds(const CommandList& list, std::int32_t commandCount,
                                                const Surface& layout) {
  NullCanvas canvas;
  Surface surface(canvas, layout);
  const TurtleState& turtle = surface.Turtle();
  if (turtle.GridStep <= 0) return std::nullopt;
  const PreparedProgram program(list, commandCount, surface);
  if (PreviewMoves(program, commandCount) > kComparedMoves) return std::nullopt;
  RunErrors errors;
  MoveEnds ends(program);
  PreviewInterpreter interpreter(surface, errors, &ends);
  try {
    interpreter.RunPreview(list, commandCount);
  } catch (...) {
    return std::nullopt;  // an argument that is no integer ends the run
  }
  if (errors.raised || ends.Endless()) return std::nullopt;
  const double mmPerPixel = 10.0 / turtle.GridStep;
  std::vector<MoveEnd> points;
  points.reserve(ends.Moves().size());
  for (const PreviewMove& move : ends.Moves()) {
    points.push_back(
        {{(move.to.x - turtle.StartX) * mmPerPixel, (turtle.StartY - move.to.y) * mmPerPixel},
         move.penDown});
  }
  return points;
}

// Where the carriage stands each time the forward subroutine returns to the drawing task, on the
// paper; none when the drawing does not reach the brick or does not end in time. The brick is
// looked at after every instruction, so that no return goes unseen.
std::optional<std::vector<PaperPoint>> PlotterEnds(const CommandList& list,
                                                   std::int32_t commandCount,
                                                   const std::atomic<bool>* cancel) {
  std::optional<ScratchBrick> scratch;
  try {
    scratch.emplace(list, commandCount);
  } catch (const ActionError&) {
    return std::nullopt;  // the control refuses the drawing, as Download will tell the user
  }
  if (!scratch->messages.Shown().empty()) return std::nullopt;
  VirtualBrick& brick = scratch->station.Brick();
  const PlotterModel& plotter = scratch->station.Plotter();
  const TaskState& drawing = brick.Tasks()[resident::kDrawingTask];
  const TaskState& startUp = brick.Tasks()[resident::kStartUpTask];
  const SimTime instruction = BrickDescription{}.instructionTime;
  std::vector<PaperPoint> ends;
  bool inForward = false;
  bool drawingRan = false;
  const std::size_t stopAllsBefore = brick.StopAlls().size();
  brick.Run();
  for (int step = 0;; ++step) {
    if (step % kStepsBetweenCancelChecks == 0 && cancel != nullptr && cancel->load()) {
      return std::nullopt;
    }
    if (brick.Now() > kSimulatedLimit || !brick.AnyTaskRunning()) return std::nullopt;
    brick.Advance(instruction);
    const bool nowInForward = drawing.running && drawing.subroutine == resident::kForwardSubroutine;
    if (inForward && !nowInForward) ends.push_back({plotter.EastMm(), plotter.NorthMm()});
    inForward = nowInForward;
    drawingRan = drawingRan || drawing.running;
    if (drawingRan && !drawing.running && !startUp.running) break;
  }
  const auto& stops = brick.StopAlls();
  const bool safetyStop =
      std::any_of(stops.begin() + static_cast<std::ptrdiff_t>(stopAllsBefore), stops.end(),
                  [](const StopAllDone& stop) { return stop.task == resident::kTravelLimitTask; });
  if (safetyStop) return std::nullopt;
  const PaperPoint start = BrickDriver::DrawingStart(brick, plotter.Description());
  for (PaperPoint& end : ends) end = {end.eastMm - start.eastMm, end.northMm - start.northMm};
  return ends;
}

double Distance(PaperPoint a, PaperPoint b) {
  return std::hypot(a.eastMm - b.eastMm, a.northMm - b.northMm);
}

// The angle of a move off the nearer of the two axes, 0 to 45 degrees.
double DegreesOffAxis(PaperPoint from, PaperPoint to) {
  const double east = std::fabs(to.eastMm - from.eastMm);
  const double north = std::fabs(to.northMm - from.northMm);
  return std::atan2(std::min(east, north), std::max(east, north)) * 180.0 / std::numbers::pi;
}

Phrase OneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return Phrase::Verbatim(text);
}

}  // namespace

std::optional<PlotterForecast> ForecastPlotter(const CommandList& list, std::int32_t commandCount,
                                               const Surface& layout,
                                               const std::atomic<bool>* cancel) {
  const std::optional<std::vector<MoveEnd>> preview = PreviewEnds(list, commandCount, layout);
  if (!preview) return std::nullopt;
  const auto firstDrawn = std::find_if(preview->begin(), preview->end(),
                                       [](const MoveEnd& move) { return move.penDown; });
  if (firstDrawn == preview->end()) return std::nullopt;  // nothing is drawn
  const std::optional<std::vector<PaperPoint>> plotter = PlotterEnds(list, commandCount, cancel);
  if (!plotter || plotter->size() != preview->size()) return std::nullopt;
  // Both drawings are compared from where each lowers its pen first: the travel before it moves
  // the whole drawing on the paper, but does not change what is drawn.
  const auto first = static_cast<std::size_t>(firstDrawn - preview->begin());
  PaperPoint previewFrom = first == 0 ? PaperPoint{} : (*preview)[first - 1].at;
  PaperPoint plotterFrom = first == 0 ? PaperPoint{} : (*plotter)[first - 1];
  const PaperPoint shift{previewFrom.eastMm - plotterFrom.eastMm,
                         previewFrom.northMm - plotterFrom.northMm};
  PlotterForecast forecast;
  plotterFrom = previewFrom;
  for (std::size_t move = first; move < preview->size(); ++move) {
    const PaperPoint previewTo = (*preview)[move].at;
    const PaperPoint plotterTo{(*plotter)[move].eastMm + shift.eastMm,
                               (*plotter)[move].northMm + shift.northMm};
    forecast.endMm = Distance(previewTo, plotterTo);
    forecast.largestMm = std::max(forecast.largestMm, forecast.endMm);
    if (Distance(previewFrom, previewTo) >= kLeanMinimumMm) {
      const double lean =
          DegreesOffAxis(plotterFrom, plotterTo) - DegreesOffAxis(previewFrom, previewTo);
      if (std::fabs(lean) > std::fabs(forecast.leanDegrees)) forecast.leanDegrees = lean;
    }
    previewFrom = previewTo;
    plotterFrom = plotterTo;
  }
  return forecast;
}

std::optional<Phrase> ForecastNotice(const PlotterForecast& forecast) {
  if (!(forecast.largestMm > kForecastNoticeMm)) return std::nullopt;
  const Phrase end = OneDecimal(forecast.endMm);
  const Phrase largest = OneDecimal(forecast.largestMm);
  Phrase distances = Phrase(kPlotterEndsAway, {end});
  if (forecast.endMm <= kForecastNoticeMm) {
    distances = Phrase(kPlotterStraysOnTheWay, {largest});
  } else if (largest != end) {
    distances = Phrase(kPlotterStraysAndEndsAway, {largest, end});
  }
  const long long lean = std::llround(forecast.leanDegrees);
  if (lean > 0) return Phrase(kForecastNoticeLeansToDiagonal, {distances, Phrase::Number(lean)});
  if (lean < 0) return Phrase(kForecastNoticeLeansToAxes, {distances, Phrase::Number(-lean)});
  return Phrase(kForecastNotice, {distances});
}

}  // namespace zevo
