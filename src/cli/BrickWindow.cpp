// Wiring the window's workbench to the listed recording control, and running one action on it.
#include "cli/BrickWindow.h"

#include "cli/DrawingSize.h"

namespace zevo::cli {

BrickWindow::BrickWindow(Editor& editor, const BrickOptions& options, std::ostream& out)
    : recording_(loop_, options.control),
      listing_(recording_, out),
      slot_(options.slotIndex),
      messages_(out),
      noDrawing_(nullptr),
      canvas_(noDrawing_),
      workbench_(editor, messages_, log_, canvas_, {listing_, loop_, slot_}) {
  const DrawingSize designed;
  workbench_.SetUpSurface({designed.width, designed.height});
}

void BrickWindow::Run(const std::function<void(Workbench&)>& action) {
  action(workbench_);
  loop_.ProcessPendingMessages();
}

}  // namespace zevo::cli
