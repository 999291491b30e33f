// Everything behind Brick1 without hardware: the compiling control, whose serial port 1 is the
// in-process link to a virtual brick driving the plotter model. The other ports cannot be opened.
#pragma once

#include "brick/CompilingControl.h"
#include "brick/HostLoop.h"
#include "simulator/PlotterModel.h"
#include "simulator/VirtualBrick.h"
#include "simulator/VirtualBrickLink.h"

namespace zevo {

inline constexpr int kVirtualBrickPort = 1;

class SimulatedBrick {
 public:
  // kept: what the control leaves alone as a brick's kept programs (see CompilingControl).
  explicit SimulatedBrick(HostLoop& loop, PlotterDescription plotter = {},
                          BrickDescription brick = {}, KeptVariables kept = {});
  SimulatedBrick(const SimulatedBrick&) = delete;
  SimulatedBrick& operator=(const SimulatedBrick&) = delete;

  CompilingControl& Control() { return control_; }
  VirtualBrick& Brick() { return brick_; }
  const VirtualBrick& Brick() const { return brick_; }
  PlotterModel& Plotter() { return plotter_; }
  const PlotterModel& Plotter() const { return plotter_; }
  VirtualBrickLink& Link() { return link_; }
  // The brick and the plotter switched off and on again; the brick keeps its memory.
  void PowerOn() {
    brick_.PowerOn();
    plotter_.PowerOn();
  }

 private:
  PlotterModel plotter_;
  VirtualBrick brick_;
  VirtualBrickLink link_;
  CompilingControl control_;
};

}  // namespace zevo
