// SPDX-License-Identifier: GPL-3.0-or-later
// "Replay slowly": the steps of the last Test drawn one at a time on a surface of their own, the
// text of each step's command selected in the editor as it runs.
#pragma once

#include <cstddef>

#include "host/Editor.h"
#include "language/FrontEnd.h"
#include "preview/Canvas.h"
#include "preview/Surface.h"
#include "workbench/ReplayLog.h"

namespace zevo {

class SlowReplay {
 public:
  // Clears the surface of the area on canvas, as the Test's preview began; finalHeading is the
  // turtle's at the run's end. log and front stay unchanged while the replay lasts.
  SlowReplay(const ReplayLog& log, const FrontEnd& front, Editor& editor, Canvas& canvas,
             ImageSize area, double finalHeading);

  // Runs the next step: selects its command's text and draws its move. False when none is left.
  bool Step();
  bool Done() const { return next_ >= log_.Steps().size(); }
  std::size_t StepsRun() const { return next_; }

  // Where the turtle stands after the steps run so far, and its heading in degrees clockwise
  // from up.
  PixelPoint TurtleAt() const { return at_; }
  double Heading() const { return heading_; }

 private:
  const ReplayLog& log_;
  const FrontEnd& front_;
  Editor& editor_;
  Surface surface_;
  double finalHeading_;
  std::size_t next_ = 0;
  PixelPoint at_;
  double heading_ = 0;
};

}  // namespace zevo
