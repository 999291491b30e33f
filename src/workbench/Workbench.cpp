// SPDX-License-Identifier: GPL-3.0-or-later
// Wiring the window's pieces together, its actions Test, Download and PLO&TTER-program, and the
// report of each download.
#include "workbench/Workbench.h"

#include <utility>

#include "plotter/DrawingDownload.h"
#include "plotter/PlotterInstall.h"
#include "workbench/WorkbenchTexts.h"

namespace zevo {

// Takes a Test from the editor's text to a kept path, and a Download from there to the brick. The
// front end gets this object as its hooks and starts the drawing through RunPreview, which either
// draws before it returns or starts a worker job. Drawing in place is finished within
// Button1Click; a job is finished by EndPreview, which the host must call. Both ways lead through
// KeepPreviewPath, which empties the shared recorder and tells the observers. A forecast runs on a
// second thread and comes back through the host's loop.
Workbench::Workbench(Editor& editor, MessageBox& messages, LogList& log, Canvas& canvas,
                     BrickHost brick)
    : frontEnd_(editor, messages, log, this),
      gate_(canvas),
      surface_(gate_),
      interpreter_(surface_, frontEnd_, &replay_),
      messages_(messages),
      log_(log),
      brick1_(brick.control),
      transfer_(brick1_, brick.loop, brick.slot, messages),
      loop_(brick.loop) {
  brick1_.OnDownloadDone = [this](TBrick& sender, std::int16_t errorCode, std::int16_t downloadNo) {
    Brick1DownloadDone(sender, errorCode, downloadNo);
  };
}

Workbench::Workbench(Editor& editor, MessageBox& messages, LogList& log, Canvas& canvas)
    : Workbench(editor, messages, log, canvas, std::make_unique<RecordingBrick>()) {}

// Host() is read before ownership moves. Only the pointer moves afterwards, so the control given
// to brick1_ stays at its address.
Workbench::Workbench(Editor& editor, MessageBox& messages, LogList& log, Canvas& canvas,
                     std::unique_ptr<RecordingBrick> ownBrick)
    : Workbench(editor, messages, log, canvas, ownBrick->Host()) {
  ownBrick_ = std::move(ownBrick);
}

void Workbench::Button1Click() {
  // Only RunPreview sets it again, so a Test that ends in the front end leaves an empty path and
  // no differences.
  previewed_ = false;
  replay_.Clear();
  differences_.clear();
  forecast_.reset();
  forecastNotice_.reset();
  forecastToLog_ = false;
  try {
    frontEnd_.Button1Click();
  } catch (...) {
    // RunPreview sets previewed_ before it draws, so an exception from the drawing still keeps the
    // moves made so far.
    KeepPreviewPath(surface_.Turtle());
    throw;
  }
  // A preview on its worker reports its path into the recorder until EndPreview ends the Test.
  if (!job_) FinishTest(surface_.Turtle());
}

void Workbench::FinishTest(const TurtleState& scale) {
  // The preview has converted every argument, so reading them again throws nothing.
  if (previewed_ && !frontEnd_.ErrorRaised()) {
    differences_ = FindPlotterDifferences(frontEnd_);
    StartForecast();
  }
  KeepPreviewPath(scale);
}

void Workbench::StartForecast() {
  forecast_.reset();
  forecastNotice_.reset();
  if (!forecastsWanted_) return;
  // Tells a late end from the current one: if forecast 1 has posted its end when a new Test starts
  // forecast 2, the loop finds 1 != 2 and drops it.
  const std::uint64_t number = ++forecastNumber_;
  forecast_ = std::make_unique<PlotterForecastJob>(
      forecastThread_, frontEnd_.Commands(), frontEnd_.CommandCount(), surface_,
      [this, number, alive = std::weak_ptr<int>(alive_), &loop = loop_] {
        loop.Post([this, number, alive] {
          // alive is tested first because the other two tests read members through this. An empty
          // forecast_ means that a Test has dropped the forecast meanwhile.
          if (alive.lock() && number == forecastNumber_ && forecast_) EndForecast();
        });
      });
}

void Workbench::EndForecast() {
  forecast_->Wait();
  if (forecast_->Result()) forecastNotice_ = ForecastNotice(*forecast_->Result());
  forecast_.reset();
  if (std::exchange(forecastToLog_, false) && forecastNotice_) log_.Add(forecastNotice_->English());
  for (const auto& observer : forecastObservers_) observer();
}

void Workbench::KeepPreviewPath(const TurtleState& scale) {
  previewPath_ = previewed_ ? PaperPath::OfPreview(recorder_.Path(), scale) : PaperPath();
  recorder_.Clear();
  for (const auto& observer : previewObservers_) observer();
}

void Workbench::Button2Click() {
  Button1Click();
  if (frontEnd_.ErrorRaised()) return;
  if (job_) {
    // Set only after Button1Click has returned, as RunPreview clears the flag for a new Test.
    downloadAfterPreview_ = true;
    return;
  }
  Download();
}

void Workbench::Download() {
  for (const PlotterDifference& difference : differences_)
    log_.Add(DifferenceText(difference).English());
  if (forecast_) {
    forecastToLog_ = true;
  } else if (forecastNotice_) {
    log_.Add(forecastNotice_->English());
  }
  DownloadDrawing(transfer_, frontEnd_.Commands(), frontEnd_.CommandCount());
}

void Workbench::RunPreviewsOnWorker(Canvas& canvas, std::function<void()> publish) {
  workerCanvas_ = &canvas;
  publish_ = std::move(publish);
}

PreviewEnd Workbench::EndPreview() {
  // Needs a running preview, as job is used unchecked. Once it is out of job_, observers find
  // RunningPreview() null, and the local owner frees it even when its failure is raised again.
  const std::unique_ptr<PreviewJob> job = std::move(job_);
  const bool download = std::exchange(downloadAfterPreview_, false);
  job->Wait();
  // The run's turtle; the scale stays that of the last layout, which may have come meanwhile.
  TurtleState& turtle = surface_.Turtle();
  turtle.Heading = job->Turtle().Heading;
  turtle.TurtleX = job->Turtle().TurtleX;
  turtle.TurtleY = job->Turtle().TurtleY;
  turtle.PenUp = job->Turtle().PenUp;
  if (redrawing_) return EndRedraw(*job);
  // The rest of the Test in the order a preview drawn within it takes: the error its run
  // reported, then the kept path.
  if (job->Stopped()) {
    stoppedAtLine_ = job->StepLines();
    KeepPreviewPath(job->Turtle());
    if (download) messages_.ShowError(kDownloadNotSent);
    return PreviewEnd::kStopped;
  }
  // Goes before FinishTest, which looks at ErrorRaised() to leave out the differences and the
  // forecast.
  if (job->ReportedCode()) frontEnd_.ReportError(*job->ReportedCode());
  if (job->Failure()) {
    KeepPreviewPath(job->Turtle());
    std::rethrow_exception(job->Failure());
  }
  FinishTest(job->Turtle());
  if (frontEnd_.ErrorRaised()) return PreviewEnd::kFailed;
  if (download) Download();
  return PreviewEnd::kDrawn;
}

void Workbench::LimitPreviewTime(std::chrono::milliseconds limit, std::string text) {
  timeLimit_ = limit;
  timeLimitText_ = std::move(text);
}

void Workbench::PLOTTERprogram1Click() {
  InstallPlotterProgram(transfer_);
}

void Workbench::Brick1DownloadDone(TBrick&, std::int16_t errorCode, std::int16_t downloadNo) {
  transfer_.DownloadDone(errorCode, downloadNo);
  if (transferObserver_) transferObserver_(errorCode);
}

void Workbench::ResetPen() {
  surface_.Turtle().PenUp = true;
}

void Workbench::SetUpSurface(ImageSize image1) {
  const ImageSize before = surface_.Image1();
  surface_.SetUpSurface(image1);
  // The restart leaves downloadAfterPreview_ and redrawing_ alone, so a redraw under way stays a
  // redraw.
  if (job_ && image1 != before) StartPreviewJob();
}

void Workbench::RunPreview() {
  // A new Test replaces a preview still running: its results no longer belong to anything.
  job_.reset();
  downloadAfterPreview_ = false;
  redrawing_ = false;
  stoppedAtLine_.reset();
  drawnList_ = frontEnd_.Commands();
  drawnCount_ = frontEnd_.CommandCount();
  previewed_ = true;
  if (workerCanvas_ != nullptr) {
    StartPreviewJob();
    return;
  }
  recorder_.Clear();
  replay_.Clear();
  RunPreviewHere();
}

void Workbench::StartPreviewJob() {
  // The worker that ran before no longer writes into the recorder once it is gone.
  job_.reset();
  recorder_.Clear();
  replay_.Clear();
  // Only a redraw is cut short: after a Test stopped at 120 lines it passes 120, while a new Test
  // passes no limit.
  job_ = std::make_unique<PreviewJob>(previewThread_, drawnList_, drawnCount_, surface_,
                                      *workerCanvas_, &replay_, publish_,
                                      redrawing_ ? stoppedAtLine_ : std::nullopt);
}

bool Workbench::RedrawLastTest() {
  if (workerCanvas_ == nullptr || job_) return false;
  redrawing_ = true;
  StartPreviewJob();
  return true;
}

PreviewEnd Workbench::EndRedraw(const PreviewJob& job) {
  redrawing_ = false;
  KeepPreviewPath(job.Turtle());
  // Without a stop stoppedAtLine_ stays as it was, so the next redraw gets the same limit; a stop
  // replaces it with the count reached now.
  if (!job.Stopped()) return PreviewEnd::kDrawn;
  stoppedAtLine_ = job.StepLines();
  return PreviewEnd::kStopped;
}

void Workbench::RunPreviewHere() {
  if (timeLimit_) gate_.SetDeadline(StoppableCanvas::Clock::now() + *timeLimit_, timeLimitText_);
  // The next preview's time starts afresh, however this one ends.
  struct DeadlineReset {
    StoppableCanvas& gate;
    // Runs also when the preview throws. Layouts draw through the same gate, so a deadline left
    // behind would still be set for the next grid.
    ~DeadlineReset() { gate.SetDeadline(std::nullopt); }
  } reset{gate_};
  interpreter_.RunPreview(frontEnd_.Commands(), frontEnd_.CommandCount());
}

}  // namespace zevo
