// Wiring the control, the link, the virtual brick and the plotter together.
#include "simulator/SimulatedBrick.h"

namespace zevo {

SimulatedBrick::SimulatedBrick(HostLoop& loop, PlotterDescription plotter, BrickDescription brick)
    : plotter_(plotter),
      brick_(plotter_, brick),
      link_(brick_),
      control_(loop, [this](int port) -> zevo::Link* {
        return port == kVirtualBrickPort ? &link_ : nullptr;
      }) {}

}  // namespace zevo
