// SPDX-License-Identifier: GPL-3.0-or-later
// Wiring the window's workbench to the listed recording control, and running one action on it.
#include "cli/BrickWindow.h"

#include "device/TowerLink.h"
#include "host/ActionError.h"
#include "preview/Surface.h"

namespace zevo::cli {

BrickWindow::BrickWindow(Editor& editor, const BrickOptions& options, std::ostream& out)
    : recording_(loop_, options.control),
      listing_(ControlFor(options), out),
      slot_(options.slotIndex),
      messages_(out),
      noDrawing_(nullptr),
      canvas_(noDrawing_),
      workbench_(editor, messages_, log_, canvas_, {listing_, loop_, slot_}) {
  workbench_.SetUpSurface(Surface::kDesignedArea);
}

// Every port but the one given leads nowhere.
BrickControl& BrickWindow::ControlFor(const BrickOptions& options) {
  if (!options.port) return recording_;
  if (options.port->binding.kind == PortBinding::Virtual) station_.emplace(loop_);
  port_.emplace(loop_, *options.port, station_ ? &station_->Link() : nullptr,
                device::OpenTowerLink);
  return port_->Control();
}

void BrickWindow::Run(const std::function<void(Workbench&)>& action) {
  action(workbench_);
  loop_.ProcessPendingMessages();
  if (port_) port_->ReportProblem();
}

void BrickWindow::ThrowOnMessage() const {
  if (messages_.First()) throw ActionError(*messages_.First());
}

}  // namespace zevo::cli
