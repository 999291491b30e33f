// SPDX-License-Identifier: GPL-3.0-or-later
// A Test run's preview drawn on a worker thread, so that the window's thread goes on answering:
// the unchanged interpreter on a copy of the command list and of the surface's state.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>

#include "language/CommandList.h"
#include "language/ErrorSink.h"
#include "preview/Canvas.h"
#include "preview/PathSink.h"
#include "preview/StoppableCanvas.h"
#include "preview/Surface.h"
#include "preview/TurtleState.h"
#include "workbench/PreviewThread.h"

namespace zevo {

struct PreviewProgress {
  std::int64_t linesDrawn = 0;
  std::int64_t movesExpected = 0;  // the run's FORWARD moves (the grid's lines come on top)
};

// The worker draws on canvas, which nothing else touches until Finished(); the host shows it
// afterwards. Errors of the run are held back for the window's thread: the code ReportError was
// given, or the ActionError that ended the run.
class PreviewJob {
 public:
  // Starts on worker at once, on layout's area and turtle as the Test run leaves them (PenUp
  // reset). path, if any, hears of the moves on the worker; publish, if any, runs there at each
  // RequestSnapshot.
  // lineLimit, if any: the run ends as a stop ends it once its moves have drawn that many lines.
  PreviewJob(PreviewThread& worker, const CommandList& list, std::int32_t commandCount,
             const Surface& layout, Canvas& canvas, PathSink* path = nullptr,
             std::function<void()> publish = {},
             std::optional<std::int64_t> lineLimit = std::nullopt);
  PreviewJob(const PreviewJob&) = delete;
  PreviewJob& operator=(const PreviewJob&) = delete;
  // Stops the run and waits for it to end.
  ~PreviewJob();

  void Stop() { gate_.RequestStop(); }
  void RequestSnapshot() { gate_.RequestSnapshot(); }
  bool Finished() const { return finished_.load(std::memory_order_acquire); }
  PreviewProgress Progress() const { return {gate_.Lines(), movesExpected_}; }

  // Waits at most timeout for the run to finish; true when it has.
  bool WaitFor(std::chrono::milliseconds timeout);
  // Waits for the run to finish; afterwards the results below may be read.
  void Wait();
  bool Stopped() const { return stopped_; }
  // The lines the run's moves drew; after Wait.
  std::int64_t StepLines() const { return gate_.StepLines(); }
  std::optional<int> ReportedCode() const { return errors_.code; }
  // The ActionError (or other exception) that ended the run, null when none did.
  std::exception_ptr Failure() const { return failure_; }
  const TurtleState& Turtle() const { return surface_.Turtle(); }

 private:
  // The interpreter's error flag and the first code reported, kept for the window's thread.
  struct HeldErrors : ErrorSink {
    bool ErrorRaised() const override { return code.has_value(); }
    void ReportError(int reported) override {
      if (!code) code = reported;
    }
    std::optional<int> code;
  };

  void Run();

  CommandList list_;
  std::int32_t commandCount_;
  StoppableCanvas gate_;
  Surface surface_;
  HeldErrors errors_;
  PathSink* path_;
  std::int64_t movesExpected_ = 0;
  bool stopped_ = false;
  std::exception_ptr failure_;
  std::atomic<bool> finished_ = false;
  std::mutex finishing_;
  std::condition_variable finishedSignal_;
};

}  // namespace zevo
