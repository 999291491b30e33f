// SPDX-License-Identifier: GPL-3.0-or-later
// Installing the plotter program: find the brick, send the settings, select the slot, send
// every block the slot does not hold whole.
#include "plotter/PlotterInstall.h"

#include "plotter/PlotterProgram.h"
#include "plotter/ResidentParts.h"

namespace zevo {

void InstallPlotterProgram(BrickTransfer& transfer) {
  if (!transfer.FindBrickOrReport()) return;
  TBrick& tbrick = transfer.Brick();
  for (const BrickOperation& setting : PlotterSettings()) tbrick.Issue(setting);
  tbrick.SelectProgram(transfer.CurrentSlot());
  // What the slot holds whole already, as this or another run of the program sent it, stays.
  const std::optional<MemoryMap> map = tbrick.ReadMemoryMap();
  const std::vector<ResidentPart>& parts = ResidentParts();
  std::vector<ProgramBlock> notHeld;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (map && HeldPart(*map, transfer.CurrentSlot(), parts[i]) == PartHeld::Whole) continue;
    notHeld.push_back(PlotterProgram()[i]);
  }
  transfer.SendParts(std::move(notHeld), true);
}

}  // namespace zevo
