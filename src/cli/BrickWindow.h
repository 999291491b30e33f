// SPDX-License-Identifier: GPL-3.0-or-later
// A window for zevoc's download and install: its workbench talks to a recording control, or with
// --port to the compiling control over that port, through a listing that prints every call and
// event, and its error boxes print in the same stream.
#pragma once

#include <functional>
#include <optional>
#include <ostream>

#include "brick/ListingControl.h"
#include "brick/RecordingControl.h"
#include "cli/BrickOptions.h"
#include "cli/HeadlessPorts.h"
#include "cli/PortControl.h"
#include "host/Editor.h"
#include "workbench/BrickStation.h"
#include "workbench/Workbench.h"

namespace zevo::cli {

class BrickWindow {
 public:
  BrickWindow(Editor& editor, const BrickOptions& options, std::ostream& out);

  // Runs one of the workbench's actions, then the events it left pending, as the window's loop
  // would after the action returns; a port's device that could not be opened is told on
  // standard error.
  void Run(const std::function<void(Workbench&)>& action);
  // After the action: a message box it showed (no brick found, a block that failed) means it did
  // not reach its end on the brick; throws ActionError with the first box's text, or with the
  // summary of a transfer's report.
  void ThrowOnMessage() const { ports_.ThrowOnMessage(); }
  const Workbench& Bench() const { return workbench_; }

 private:
  BrickControl& ControlFor(const BrickOptions& options);

  HeadlessPorts ports_;
  RecordingControl recording_;
  std::optional<BrickStation> station_;  // the virtual brick of --port N=virtual
  std::optional<PortControl> port_;
  ListingControl listing_;
  Workbench workbench_;
};

}  // namespace zevo::cli
