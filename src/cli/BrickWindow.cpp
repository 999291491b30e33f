// Wiring the window's workbench to the listed recording control, and running one action on it.
#include "cli/BrickWindow.h"

#include <iostream>

#include "device/TowerLink.h"
#include "host/ActionError.h"
#include "plotter/ResidentLayout.h"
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
  links_.emplace(station_ ? &station_->Link() : nullptr, device::OpenTowerLink);
  links_->Bind(kFirstPort, {});
  links_->Bind(options.port->port, options.port->binding);
  compiling_.emplace(
      loop_, [this](int port) { return links_->Open(port); }, resident::ProgramVariables());
  return *compiling_;
}

void BrickWindow::Run(const std::function<void(Workbench&)>& action) {
  action(workbench_);
  loop_.ProcessPendingMessages();
  for (int port = kFirstPort; links_ && port <= kLastPort; ++port) {
    if (!links_->Problem(port).empty()) std::cerr << "zevoc: " << links_->Problem(port) << '\n';
  }
}

void BrickWindow::ThrowOnMessage() const {
  if (messages_.First()) throw ActionError(*messages_.First());
}

}  // namespace zevo::cli
