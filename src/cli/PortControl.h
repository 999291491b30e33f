// SPDX-License-Identifier: GPL-3.0-or-later
// The compiling control over the port that --port binds, every other port leading nowhere, for
// zevoc's commands that reach a brick through a port.
#pragma once

#include "brick/CompilingControl.h"
#include "brick/HostLoop.h"
#include "brick/PortLinks.h"
#include "cli/BrickOptions.h"

namespace zevo::cli {

class PortControl {
 public:
  // virtualLink: the link of a port bound to the virtual brick. The control leaves alone the
  // variables of the resident program, which the brick at the other end may have kept.
  PortControl(HostLoop& loop, const BoundPort& bound, Link* virtualLink,
              PortLinks::DeviceOpener opener);
  PortControl(const PortControl&) = delete;
  PortControl& operator=(const PortControl&) = delete;

  CompilingControl& Control() { return control_; }
  // Tells on standard error why the port's device could not be opened, when it could not.
  void ReportProblem() const;

 private:
  int port_;
  PortLinks links_;
  CompilingControl control_;
};

}  // namespace zevo::cli
