// Wiring the window's pieces together, its actions Test, Download and PLO&TTER-program, and the
// report of each download.
#include "workbench/Workbench.h"

#include "plotter/DrawingDownload.h"
#include "plotter/PlotterInstall.h"

namespace zevo {

Workbench::Workbench(Editor& editor, MessageBox& messages, LogList& log, Canvas& canvas,
                     BrickHost brick)
    : frontEnd_(editor, messages, log, this),
      surface_(canvas),
      interpreter_(surface_, frontEnd_, &recorder_),
      log_(log),
      brick1_(brick.control),
      transfer_(brick1_, brick.loop, brick.slot, messages) {
  brick1_.OnDownloadDone = [this](TBrick& sender, std::int16_t errorCode, std::int16_t downloadNo) {
    Brick1DownloadDone(sender, errorCode, downloadNo);
  };
}

Workbench::Workbench(Editor& editor, MessageBox& messages, LogList& log, Canvas& canvas)
    : Workbench(editor, messages, log, canvas, std::make_unique<RecordingBrick>()) {}

Workbench::Workbench(Editor& editor, MessageBox& messages, LogList& log, Canvas& canvas,
                     std::unique_ptr<RecordingBrick> ownBrick)
    : Workbench(editor, messages, log, canvas, ownBrick->Host()) {
  ownBrick_ = std::move(ownBrick);
}

void Workbench::Button1Click() {
  previewed_ = false;
  differences_.clear();
  try {
    frontEnd_.Button1Click();
  } catch (...) {
    KeepPreviewPath();
    throw;
  }
  // The preview has converted every argument, so reading them again throws nothing.
  if (previewed_ && !frontEnd_.ErrorRaised()) differences_ = FindPlotterDifferences(frontEnd_);
  KeepPreviewPath();
}

void Workbench::KeepPreviewPath() {
  previewPath_ =
      previewed_ ? PaperPath::OfPreview(recorder_.Path(), surface_.Turtle()) : PaperPath();
  recorder_.Clear();
  for (const auto& observer : previewObservers_) observer();
}

void Workbench::Button2Click() {
  Button1Click();
  if (frontEnd_.ErrorRaised()) return;
  for (const PlotterDifference& difference : differences_) log_.Add(DifferenceText(difference));
  DownloadDrawing(transfer_, frontEnd_.Commands(), frontEnd_.CommandCount());
}

void Workbench::PLOTTERprogram1Click() {
  InstallPlotterProgram(transfer_);
}

void Workbench::Brick1DownloadDone(TBrick&, std::int16_t errorCode, std::int16_t downloadNo) {
  transfer_.DownloadDone(errorCode, downloadNo);
}

void Workbench::ResetPen() {
  surface_.Turtle().PenUp = true;
}

void Workbench::RunPreview() {
  previewed_ = true;
  recorder_.Clear();
  interpreter_.RunPreview(frontEnd_.Commands(), frontEnd_.CommandCount());
}

}  // namespace zevo
