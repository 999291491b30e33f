// SPDX-License-Identifier: GPL-3.0-or-later
// Binding the one port and opening it for the compiling control.
#include "cli/PortControl.h"

#include <iostream>
#include <utility>

#include "plotter/ResidentLayout.h"

namespace zevo::cli {

// Binds the requested port and gives the control a callback that opens ports through links_, which
// is declared before control_ and so outlives it.
PortControl::PortControl(HostLoop& loop, const BoundPort& bound, Link* virtualLink,
                         PortLinks::DeviceOpener opener)
    : port_(bound.port),
      links_(virtualLink, std::move(opener)),
      control_(
          loop, [this](int port) { return links_.Open(port); }, resident::ProgramVariables()) {
  links_.Bind(kFirstPort, {});
  // Bound last, so that a request for kFirstPort itself replaces the empty binding.
  links_.Bind(bound.port, bound.binding);
}

void PortControl::ReportProblem() const {
  const std::string problem = links_.Problem(port_).English();
  if (!problem.empty()) std::cerr << "zevoc: " << problem << '\n';
}

}  // namespace zevo::cli
