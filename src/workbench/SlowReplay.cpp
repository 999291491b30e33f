// Each move drawn as the preview draws it: a line of the moves' width, navy with the pen down,
// grey with it lifted.
#include "workbench/SlowReplay.h"

#include <cmath>
#include <numbers>

#include "preview/Colour.h"
#include "preview/PreviewInterpreter.h"

namespace zevo {

SlowReplay::SlowReplay(const ReplayLog& log, const FrontEnd& front, Editor& editor, Canvas& canvas,
                       ImageSize area)
    : log_(log), front_(front), editor_(editor), surface_(canvas) {
  surface_.SetUpSurface(area);
  surface_.ClearSurface();
  const TurtleState& turtle = surface_.Turtle();
  at_ = {NearestPixel(turtle.TurtleX.Exact()), NearestPixel(turtle.TurtleY.Exact())};
}

bool SlowReplay::Step() {
  if (Done()) return false;
  const ReplayStep& step = log_.Steps()[next_++];
  if (step.record >= 1 && step.record <= front_.CommandCount()) {
    const CommandSource& source = front_.Source(step.record);
    editor_.Select(source.start, source.length);
  }
  if (!step.moves) return true;
  Canvas& canvas = surface_.Drawing();
  canvas.SetPenWidth(PreviewInterpreter::kMovePenWidth);
  canvas.SetPenColour(step.penDown ? kNavy : kGrey);
  canvas.MoveTo(step.from.x, step.from.y);
  canvas.LineTo(step.to.x, step.to.y);
  at_ = step.to;
  if (step.from != step.to) {
    heading_ =
        std::atan2(step.to.x - step.from.x, step.from.y - step.to.y) * 180 / std::numbers::pi;
  }
  return true;
}

}  // namespace zevo
