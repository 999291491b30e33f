// SPDX-License-Identifier: GPL-3.0-or-later
// Wiring the window's workbench to the listed recording control, and running one action on it.
#include "cli/BrickWindow.h"

#include "device/TowerLink.h"
#include "preview/Surface.h"

namespace zevo::cli {

BrickWindow::BrickWindow(Editor& editor, const BrickOptions& options, std::ostream& out)
    : ports_(options.slotIndex, out),
      recording_(ports_.loop, options.control),
      listing_(ControlFor(options), out),
      workbench_(editor, ports_.messages, ports_.log, ports_.canvas,
                 {listing_, ports_.loop, ports_.slot}) {
  workbench_.KeepReplays(false);
  workbench_.SetUpSurface(Surface::kDesignedArea);
}

// Every port but the one given leads nowhere.
BrickControl& BrickWindow::ControlFor(const BrickOptions& options) {
  if (!options.port) return recording_;
  if (options.port->binding.kind == PortBinding::Virtual) station_.emplace(ports_.loop);
  port_.emplace(ports_.loop, *options.port, station_ ? &station_->Link() : nullptr,
                device::OpenTowerLink);
  return port_->Control();
}

void BrickWindow::Run(const std::function<void(Workbench&)>& action) {
  action(workbench_);
  ports_.loop.ProcessPendingMessages();
  if (port_) port_->ReportProblem();
}

}  // namespace zevo::cli
