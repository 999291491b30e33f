// SPDX-License-Identifier: GPL-3.0-or-later
// Each move drawn as the preview draws it: a line of the moves' width, navy with the pen down,
// grey with it lifted.
#include "workbench/SlowReplay.h"

#include "preview/Colour.h"
#include "preview/PreviewInterpreter.h"

namespace zevo {

SlowReplay::SlowReplay(const ReplayLog& log, const FrontEnd& front, Editor& editor, Canvas& canvas,
                       ImageSize area, double finalHeading)
    : log_(log), front_(front), editor_(editor), surface_(canvas), finalHeading_(finalHeading) {
  surface_.SetUpSurface(area);
  surface_.ClearSurface();
  const TurtleState& turtle = surface_.Turtle();
  at_ = {NearestPixel(turtle.TurtleX.Exact()), NearestPixel(turtle.TurtleY.Exact())};
}

bool SlowReplay::Step() {
  if (Done()) return false;
  const std::vector<ReplayStep>& steps = log_.Steps();
  const ReplayStep& step = steps[next_++];
  // The heading the step leaves is the one the next step begins with.
  heading_ = next_ < steps.size() ? steps[next_].heading : finalHeading_;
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
  return true;
}

}  // namespace zevo
