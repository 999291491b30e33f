// SPDX-License-Identifier: GPL-3.0-or-later
// One ZEVO window's state and actions: the front end, the drawing surface, the preview, and
// Brick1 with the transfers to the brick.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "brick/BrickHost.h"
#include "brick/BrickTransfer.h"
#include "brick/RecordingBrick.h"
#include "brick/TBrick.h"
#include "host/Editor.h"
#include "host/LogList.h"
#include "host/MessageBox.h"
#include "language/FrontEnd.h"
#include "language/TestRunHooks.h"
#include "plotter/PlotterDifferences.h"
#include "preview/Canvas.h"
#include "preview/PathRecorder.h"
#include "preview/PreviewInterpreter.h"
#include "preview/StoppableCanvas.h"
#include "preview/Surface.h"
#include "preview/TurtleState.h"
#include "workbench/PaperPath.h"
#include "workbench/PlotterForecastJob.h"
#include "workbench/PreviewJob.h"
#include "workbench/PreviewThread.h"
#include "workbench/ReplayLog.h"

namespace zevo {

// How a preview that ran on a worker ended.
enum class PreviewEnd { kDrawn, kStopped, kFailed };

// The host gives the window's controls as ports and keeps them alive as long as the workbench.
class Workbench : private TestRunHooks {
 public:
  Workbench(Editor& editor, MessageBox& messages, LogList& log, Canvas& canvas, BrickHost brick);
  // For hosts whose actions do not reach a brick: Brick1 talks to a recording control of the
  // workbench's own, with the brick on port 1 and "Slot 1" chosen.
  Workbench(Editor& editor, MessageBox& messages, LogList& log, Canvas& canvas);
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  // "Test": checks the editor's text, files the command list and, without an error, draws the
  // preview. An ActionError (an argument that is no integer) ends it and reaches the host. The
  // path of what it drew is kept, and the observers hear of it, however the Test ends.
  void Button1Click();
  // The last step of the window's layout, with the size it has just given Image1: wipes the
  // drawing and shows the empty grid with the red start marker. A preview running on its worker
  // draws at the scale of the area it started on, so when the size changes it starts again on
  // the new one; a Download waiting for it goes on waiting.
  void SetUpSurface(ImageSize image1);

  // "Download": the whole Test run; when it raised no error, the plotter's differences from the
  // preview are added to the log and the command list goes to the brick as task 1 of the chosen
  // slot.
  void Button2Click();
  // "PLO&TTER-program": installs the resident plotter program into the chosen slot.
  void PLOTTERprogram1Click();
  // The transfers of Download and PLO&TTER-program: the plan of the last one, its passes and parts.
  const BrickTransfer& Transfer() const { return transfer_; }
  BrickTransfer& Transfer() { return transfer_; }
  // The window closes: a search for the brick under way (its pending messages are being processed)
  // ends before the next port, and nothing is sent after it.
  void CallOffBrickSearch() { transfer_.CallOffSearch(); }
  // The handler of Brick1's OnDownloadDone, for every transfer that the control reports.
  void Brick1DownloadDone(TBrick& sender, std::int16_t errorCode, std::int16_t downloadNo);
  // Called with the error code (0: the block arrived) after each transfer's report is handled.
  void OnTransferReported(std::function<void(std::int16_t errorCode)> observer) {
    transferObserver_ = std::move(observer);
  }

  // From now on each Test's preview runs on a worker thread that draws on canvas, and Button1Click
  // and Button2Click return while it runs; the host polls RunningPreview() and, once it has
  // Finished(), calls EndPreview. publish runs on the worker when the host asks for a snapshot.
  void RunPreviewsOnWorker(Canvas& canvas, std::function<void()> publish = {});
  // The preview on its worker, null when none runs.
  PreviewJob* RunningPreview() { return job_.get(); }
  // Waits for the worker and finishes the action it belongs to as the preview's end would have:
  // the turtle where the run left it, the error reported (error 32) or raised again (an
  // ActionError), the plotter's differences, and for a Download without error the transfer to the
  // brick. A stopped preview sends nothing; when a Download waited for it, the message box says
  // that nothing was sent.
  PreviewEnd EndPreview();
  // After a layout at another size: draws the last Test's preview again on its worker, from that
  // Test's own command list, as a Test there would draw it, without its errors, log lines or
  // transfer; a Test whose preview was stopped is drawn again up to where it stopped. False when
  // no worker draws previews or one runs. Its end comes through EndPreview like a Test's.
  bool RedrawLastTest();
  // A Download waits for the running preview and sends once it has been drawn to the end.
  bool DownloadWaiting() const { return downloadAfterPreview_; }
  // Each preview drawn here that runs longer than limit ends with PreviewStopped(text).
  void LimitPreviewTime(std::chrono::milliseconds limit, std::string text);

  TBrick& Brick1() { return brick1_; }

  // The preview's path of the last Test on the plotter's paper; none before the first Test and
  // after a Test that stopped before its preview. A preview that ended early keeps what it drew.
  const PaperPath& LastPreviewPath() const { return previewPath_; }
  // The steps of the last Test's preview in the order it ran them; none before the first Test.
  // Written by the worker while a preview runs there.
  const ReplayLog& LastReplay() const { return replay_; }
  // zevoc never replays: its Test runs keep no steps for "Replay slowly".
  void KeepReplays(bool keep) { replay_.SetKept(keep); }
  // Where the plotter will do otherwise than the last Test's preview; none after a Test that
  // raised an error.
  const std::vector<PlotterDifference>& LastDifferences() const { return differences_; }
  // Called after every Test, also one of "Download".
  void AddPreviewObserver(std::function<void()> observer) {
    previewObservers_.push_back(std::move(observer));
  }

  // From now on each Test that drew its preview without error runs the drawing on a scratch
  // virtual brick on a worker, and the host's loop hears when it has ended: the notice of how far
  // the plotter will be from the preview follows, and a Download adds it to the log.
  void ForecastPlotterOnWorker() { forecastsWanted_ = true; }
  bool ForecastRunning() const { return forecast_ != nullptr; }
  // The notice of the last Test's forecast once it has ended; none while it runs, and none when
  // the plotter stays within 1 mm of the preview or no forecast could be made.
  const std::optional<Phrase>& LastForecastNotice() const { return forecastNotice_; }
  // Called on the host's loop whenever a forecast has ended.
  void AddForecastObserver(std::function<void()> observer) {
    forecastObservers_.push_back(std::move(observer));
  }

  const FrontEnd& Front() const { return frontEnd_; }
  const TurtleState& Turtle() const { return surface_.Turtle(); }
  // The size of Image1 at the last layout, which the preview's scale follows.
  ImageSize DrawingArea() const { return surface_.Image1(); }

 private:
  Workbench(Editor& editor, MessageBox& messages, LogList& log, Canvas& canvas,
            std::unique_ptr<RecordingBrick> ownBrick);

  void ResetPen() override;
  void RunPreview() override;
  // Keeps the recorded path of the Test that has just ended, at the scale it was drawn at, and
  // tells the observers.
  void KeepPreviewPath(const TurtleState& scale);
  // The end of a Test whose preview has run: the plotter's differences, then the kept path.
  void FinishTest(const TurtleState& scale);
  void RunPreviewHere();
  // Starts the Test's preview on its worker, on the surface as the layout and the Test leave it.
  void StartPreviewJob();
  // The end of a preview that drew the last Test again.
  PreviewEnd EndRedraw(const PreviewJob& job);
  // The differences in the log, then the transfer of the program to the brick; the forecast's
  // notice follows in the log when it is ready.
  void Download();
  // Cancels the forecast of the Test before; starts the one of this Test when it is wanted.
  void StartForecast();
  void EndForecast();

  FrontEnd frontEnd_;
  StoppableCanvas gate_;  // in front of the host's canvas, for the time limit
  Surface surface_;
  PathRecorder recorder_;
  ReplayLog replay_{recorder_};
  PreviewInterpreter interpreter_;
  bool previewed_ = false;
  PaperPath previewPath_;
  std::vector<PlotterDifference> differences_;
  MessageBox& messages_;
  LogList& log_;
  std::vector<std::function<void()>> previewObservers_;
  std::function<void(std::int16_t)> transferObserver_;
  std::unique_ptr<RecordingBrick> ownBrick_;  // outlives Brick1, which detaches from its control
  TBrick brick1_;
  BrickTransfer transfer_;
  Canvas* workerCanvas_ = nullptr;
  std::function<void()> publish_;
  PreviewThread previewThread_;  // outlives the job that runs on it
  std::unique_ptr<PreviewJob> job_;
  bool downloadAfterPreview_ = false;
  bool redrawing_ = false;  // the running preview draws the last Test again
  // The command list of the last Test that reached its preview: a later Test that stops in the
  // front end files another.
  CommandList drawnList_;
  std::int32_t drawnCount_ = 0;
  // How many lines the last Test's moves drew when its preview was stopped; none when it ran on.
  std::optional<std::int64_t> stoppedAtLine_;
  std::optional<std::chrono::milliseconds> timeLimit_;
  std::string timeLimitText_;
  HostLoop& loop_;
  bool forecastsWanted_ = false;
  std::optional<Phrase> forecastNotice_;
  bool forecastToLog_ = false;  // a Download waits for the forecast's notice
  std::uint64_t forecastNumber_ = 0;
  std::vector<std::function<void()>> forecastObservers_;
  // Posted ends of a forecast look at it before they touch the workbench, which may be gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  PreviewThread forecastThread_;  // outlives the forecast that runs on it
  std::unique_ptr<PlotterForecastJob> forecast_;
};

}  // namespace zevo
