// SPDX-License-Identifier: GPL-3.0-or-later
// Installing the plotter program: find the brick, send the settings, select the slot, send
// every block.
#include "plotter/PlotterInstall.h"

#include "plotter/PlotterProgram.h"

namespace zevo {

void InstallPlotterProgram(BrickTransfer& transfer) {
  if (!transfer.FindBrickOrReport()) return;
  TBrick& tbrick = transfer.Brick();
  for (const BrickOperation& setting : PlotterSettings()) tbrick.Issue(setting);
  tbrick.SelectProgram(transfer.CurrentSlot());
  transfer.SendParts(PlotterProgram(), true);
}

}  // namespace zevo
