// Wiring the control, the link, the virtual brick and the plotter together.
#include "simulator/SimulatedBrick.h"

#include <utility>

namespace zevo {

SimulatedBrick::SimulatedBrick(HostLoop& loop, PlotterDescription plotter, BrickDescription brick,
                               KeptVariables kept)
    : plotter_(plotter),
      brick_(plotter_, brick),
      link_(brick_),
      control_(
          loop,
          [this](int port) -> zevo::Link* { return port == kVirtualBrickPort ? &link_ : nullptr; },
          std::move(kept)) {}

}  // namespace zevo
