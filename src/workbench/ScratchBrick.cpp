// SPDX-License-Identifier: GPL-3.0-or-later
// Installing the resident program and the drawing as the window's actions send them.
#include "workbench/ScratchBrick.h"

#include "plotter/DrawingDownload.h"
#include "plotter/PlotterInstall.h"
#include "plotter/ResidentLayout.h"

namespace zevo {

ScratchBrick::ScratchBrick(const CommandList& list, std::int32_t commandCount)
    : station(loop, {}, {}, resident::ProgramVariables()) {
  tbrick.OnDownloadDone = [this](TBrick&, std::int16_t errorCode, std::int16_t downloadNo) {
    transfer.DownloadDone(errorCode, downloadNo);
  };
  InstallPlotterProgram(transfer);
  loop.ProcessPendingMessages();
  DownloadDrawing(transfer, list, commandCount);
  loop.ProcessPendingMessages();
}

}  // namespace zevo
