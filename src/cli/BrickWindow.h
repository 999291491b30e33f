// A window for zevoc's download and install: its workbench talks to a recording control through
// a listing that prints every call and event, and its error boxes print in the same stream.
#pragma once

#include <functional>
#include <ostream>

#include "brick/ListingControl.h"
#include "brick/QueueHostLoop.h"
#include "brick/RecordingControl.h"
#include "brick/SlotChoice.h"
#include "cli/BrickOptions.h"
#include "cli/PrintingMessageBox.h"
#include "host/Editor.h"
#include "host/RecordingLogList.h"
#include "preview/RecordingCanvas.h"
#include "workbench/Workbench.h"

namespace zevo::cli {

class BrickWindow {
 public:
  BrickWindow(Editor& editor, const BrickOptions& options, std::ostream& out);

  // Runs one of the workbench's actions, then the events it left pending, as the window's loop
  // would after the action returns.
  void Run(const std::function<void(Workbench&)>& action);
  const Workbench& Bench() const { return workbench_; }

 private:
  QueueHostLoop loop_;
  RecordingControl recording_;
  ListingControl listing_;
  FixedSlotChoice slot_;
  PrintingMessageBox messages_;
  RecordingLogList log_;
  std::ostream noDrawing_;  // the preview is drawn but not shown
  RecordingCanvas canvas_;
  Workbench workbench_;
};

}  // namespace zevo::cli
