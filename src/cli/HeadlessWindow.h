// SPDX-License-Identifier: GPL-3.0-or-later
// The window as zevoc's brick commands run it, without a screen: its Brick1 is the compiling
// control with the virtual brick behind it, its error boxes print on standard output.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "cli/BrickOptions.h"
#include "cli/HeadlessPorts.h"
#include "cli/PortControl.h"
#include "host/Editor.h"
#include "workbench/BrickStation.h"
#include "workbench/Workbench.h"

namespace zevo::cli {

class HeadlessWindow {
 public:
  // Brick1 reaches the virtual brick on port 1, or on the port that port binds. A port bound to a
  // tower's device sends there, and the virtual brick takes every message the brick at the other
  // end answered, so that it holds what that brick now holds.
  HeadlessWindow(Editor& editor, std::int16_t slotIndex,
                 const std::optional<BoundPort>& port = std::nullopt);

  // One of the window's actions, then the events it left pending, as the window's loop would; a
  // port's device that could not be opened is told on standard error.
  void Run(void (Workbench::*action)());
  void ThrowOnMessage() const { ports_.ThrowOnMessage(); }

  const Workbench& Bench() const { return workbench_; }
  Workbench& Bench() { return workbench_; }
  const BrickStation& Station() const { return station_; }
  BrickStation& Station() { return station_; }

 private:
  PortLinks::DeviceOpener MirrorOpener();

  HeadlessPorts ports_;
  BrickStation station_;
  std::unique_ptr<PortControl> port_;
  Workbench workbench_;
};

}  // namespace zevo::cli
