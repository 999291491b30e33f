// SPDX-License-Identifier: GPL-3.0-or-later
// Wiring the headless window's workbench to the compiling control and the virtual brick.
#include "cli/HeadlessWindow.h"

#include <iostream>
#include <string>

#include "device/TowerLink.h"
#include "plotter/ResidentLayout.h"
#include "preview/Surface.h"
#include "simulator/MirroredLink.h"

namespace zevo::cli {

// Wires the window's parts together and runs its actions. Members are built in declaration order,
// which this list relies on: station_ takes the loop from ports_, port_ takes station_'s link, and
// workbench_ takes port_'s control when there is a port, station_'s otherwise.
HeadlessWindow::HeadlessWindow(Editor& editor, std::int16_t slotIndex,
                               const std::optional<BoundPort>& port)
    : ports_(slotIndex, std::cout),
      station_(ports_.loop, {}, {}, resident::ProgramVariables()),
      port_(
          port ? std::make_unique<PortControl>(ports_.loop, *port, &station_.Link(), MirrorOpener())
               : nullptr),
      workbench_(editor, ports_.messages, ports_.log, ports_.canvas,
                 {port_ ? port_->Control() : station_.Control(), ports_.loop, ports_.slot}) {
  workbench_.KeepReplays(false);
  workbench_.SetUpSurface(Surface::kDesignedArea);
}

void HeadlessWindow::Run(void (Workbench::*action)()) {
  (workbench_.*action)();
  // The queued events run before the problem is read, so that ReportProblem sees what they led to
  // as well.
  ports_.loop.ProcessPendingMessages();
  if (port_) port_->ReportProblem();
}

PortLinks::DeviceOpener HeadlessWindow::MirrorOpener() {
  // The lambda keeps this, so the window must not move while port_ can still open its device.
  return [this](const std::string& path, Phrase& problem) -> std::unique_ptr<Link> {
    std::unique_ptr<Link> link = device::OpenTowerLink(path, problem);
    if (!link) return nullptr;
    return std::make_unique<MirroredLink>(std::move(link), station_.Link());
  };
}

}  // namespace zevo::cli
