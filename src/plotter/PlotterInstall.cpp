// Installing the plotter program: find the brick, send the settings, select the slot, send
// every block.
#include "plotter/PlotterInstall.h"

#include "plotter/PlotterProgram.h"

namespace zevo {

void InstallPlotterProgram(BrickTransfer& transfer) {
  if (!transfer.FindBrickOrReport()) return;
  TSpirit& spirit = transfer.Spirit();
  for (const BrickOperation& setting : PlotterSettings()) spirit.Issue(setting);
  spirit.SelectProgram(transfer.CurrentSlot());
  for (const ProgramBlock& block : PlotterProgram()) {
    for (const BrickOperation& operation : block.operations) spirit.Issue(operation);
  }
}

}  // namespace zevo
