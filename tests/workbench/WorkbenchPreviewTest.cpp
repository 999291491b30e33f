// SPDX-License-Identifier: GPL-3.0-or-later
// The Test's preview on a worker thread: the same drawing, errors and download as the preview
// drawn in the Test itself, a stop that takes effect at once, and the time limit of a direct run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "brick/QueueHostLoop.h"
#include "brick/RecordingControl.h"
#include "brick/SlotChoice.h"
#include "host/ActionError.h"
#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/TextEditor.h"
#include "preview/NullCanvas.h"
#include "preview/PreparedProgram.h"
#include "preview/PreviewMoves.h"
#include "preview/RecordingCanvas.h"
#include "preview/StoppableCanvas.h"
#include "workbench/Workbench.h"
#include "workbench/WorkbenchTexts.h"

namespace zevo {
namespace {

using namespace std::chrono_literals;

const std::string kHundredTwentyFiveMillionMoves =
    "REPEAT 0 [ REPEAT 0 [ REPEAT 0 [ FORWARD 1 ] ] ] *";

// A window at its designed size with a recording brick; with a worker, the preview draws on a
// canvas of its own, which the window would show once it has ended.
struct Window {
  explicit Window(const std::string& text, bool worker) : editor(text) {
    workbench.SetUpSurface({460, 413});
    drawing.str("");
    if (worker) workbench.RunPreviewsOnWorker(workerCanvas);
  }
  // "Test" or "Download", and with a worker its end.
  void Click(bool download) {
    if (download) {
      workbench.Button2Click();
    } else {
      workbench.Button1Click();
    }
    if (workbench.RunningPreview() != nullptr) workbench.EndPreview();
  }
  std::string Drawn() const { return drawing.str() + workerDrawing.str(); }

  TextEditor editor;
  RecordingMessageBox messages;
  RecordingLogList log;
  std::ostringstream drawing;
  RecordingCanvas canvas{drawing};
  std::ostringstream workerDrawing;
  RecordingCanvas workerCanvas{workerDrawing};
  QueueHostLoop loop;
  RecordingControl control{loop};
  FixedSlotChoice slot;
  Workbench workbench{editor, messages, log, canvas, {control, loop, slot}};
};

struct Case {
  const char* name;
  const char* program;
  bool download;
  std::size_t differences = 0;  // where the plotter does otherwise
};

class WorkerPreview : public testing::TestWithParam<Case> {};

// Drawing calls, turtle, error box, selection, the plotter's differences with the log lines they
// add, and the calls on the brick, all as in the Test.
TEST_P(WorkerPreview, EndsAsTheDirectPreview) {
  Window direct(GetParam().program, false);
  Window worker(GetParam().program, true);
  for (Window* window : {&direct, &worker}) {
    try {
      window->Click(GetParam().download);
    } catch (const ActionError& error) {
      window->messages.ShowError(Phrase::Verbatim(std::string("raised: ") + error.what()));
    }
    window->loop.ProcessPendingMessages();
  }
  EXPECT_EQ(worker.Drawn(), direct.Drawn());
  EXPECT_EQ(worker.messages.Shown(), direct.messages.Shown());
  EXPECT_EQ(worker.editor.SelectionStart(), direct.editor.SelectionStart());
  EXPECT_EQ(worker.editor.SelectionLength(), direct.editor.SelectionLength());
  EXPECT_EQ(worker.control.Calls(), direct.control.Calls());
  EXPECT_EQ(direct.workbench.LastDifferences().size(), GetParam().differences);
  EXPECT_EQ(worker.workbench.LastDifferences(), direct.workbench.LastDifferences());
  EXPECT_EQ(worker.log.Lines(), direct.log.Lines());
  EXPECT_EQ(worker.workbench.Turtle().TurtleX.Value(), direct.workbench.Turtle().TurtleX.Value());
  EXPECT_EQ(worker.workbench.Turtle().TurtleY.Value(), direct.workbench.Turtle().TurtleY.Value());
  EXPECT_EQ(worker.workbench.Turtle().Heading.Value(), direct.workbench.Turtle().Heading.Value());
  EXPECT_EQ(worker.workbench.Turtle().PenUp, direct.workbench.Turtle().PenUp);
  EXPECT_EQ(worker.workbench.Front().ErrorRaised(), direct.workbench.Front().ErrorRaised());
  EXPECT_EQ(worker.workbench.RunningPreview(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, WorkerPreview,
    testing::Values(
        Case{"Square", "PEN DOWN REPEAT 4 [ FORWARD 50 RIGHT 90 ] PEN UP *", false},
        Case{"RepeatZero", "REPEAT 0 [ PEN DOWN FORWARD 3 RIGHT 7 PEN GAMMA ] *", false, 1},
        Case{"NegativeRepeat", "FORWARD 10 REPEAT 2 [ REPEAT -1 [ FORWARD 10 ] ] FORWARD 10 *",
             false},
        Case{"NoInteger", "PEN DOWN FORWARD 10 FORWARD *", false},
        Case{"Download", "PEN DOWN FORWARD 10 RIGHT 90 *", true},
        Case{"DownloadWithDifferences", "FORWARD 200\nREPEAT 0 [ FORWARD -1 ] *", true, 3},
        Case{"NoDownloadAfterError32", "REPEAT -3 [ FORWARD 1 ] *", true},
        Case{"ScanError", "FORWARD 10 ] *", true}),
    [](const testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

// Waits until the worker has drawn something, so that the stop comes in the middle of the run.
void WaitForLines(const PreviewJob& job) {
  while (job.Progress().linesDrawn < 100 && !job.Finished()) std::this_thread::yield();
}

// A stopped Test says nothing; a stopped Download says that it sent nothing.
TEST(WorkerPreview, StopsAtOnceWithoutReportOrDownload) {
  for (const bool download : {false, true})
    for (const std::string body : {"FORWARD 1", "RIGHT 1"}) {
      SCOPED_TRACE(download ? "Download" : "Test");
      Window window("REPEAT 0 [ REPEAT 0 [ REPEAT 0 [ " + body + " ] ] ] *", true);
      if (download) {
        window.workbench.Button2Click();
      } else {
        window.workbench.Button1Click();
      }
      EXPECT_EQ(window.workbench.DownloadWaiting(), download);
      PreviewJob* job = window.workbench.RunningPreview();
      ASSERT_NE(job, nullptr);
      EXPECT_EQ(job->Progress().movesExpected, body == "FORWARD 1" ? 125'000'000 : 0);
      std::this_thread::sleep_for(20ms);  // into the run, which takes seconds
      ASSERT_FALSE(job->Finished());
      const auto asked = std::chrono::steady_clock::now();
      job->Stop();
      while (!job->Finished()) std::this_thread::yield();
      EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s) << body;
      EXPECT_EQ(window.workbench.EndPreview(), PreviewEnd::kStopped);
      window.loop.ProcessPendingMessages();
      EXPECT_EQ(window.messages.Shown(), download
                                             ? std::vector<std::string>{kDownloadNotSent.english}
                                             : std::vector<std::string>{});
      EXPECT_FALSE(window.workbench.DownloadWaiting());
      EXPECT_FALSE(window.workbench.Front().ErrorRaised());
      EXPECT_TRUE(window.control.Calls().empty()) << "a stopped Download sends nothing";
    }
}

TEST(WorkerPreview, ANewTestReplacesTheRunningPreview) {
  Window window(kHundredTwentyFiveMillionMoves, true);
  window.workbench.Button1Click();
  window.editor.SetText("FORWARD 10 *");
  window.workbench.Button1Click();
  EXPECT_EQ(window.workbench.EndPreview(), PreviewEnd::kDrawn);
  EXPECT_EQ(window.workbench.Turtle().TurtleY.Value(), 413 - 46);
}

TEST(WorkerPreview, ShowsSnapshotsOnTheWorker) {
  Window window(kHundredTwentyFiveMillionMoves, true);
  std::thread::id publishedOn;
  std::atomic<bool> published = false;
  window.workbench.RunPreviewsOnWorker(window.workerCanvas, [&publishedOn, &published] {
    publishedOn = std::this_thread::get_id();
    published = true;
  });
  window.workbench.Button1Click();
  PreviewJob& job = *window.workbench.RunningPreview();
  WaitForLines(job);
  job.RequestSnapshot();
  // The worker publishes when it next looks at the request, however many lines it drew meanwhile.
  while (!published && !job.Finished()) std::this_thread::yield();
  job.Stop();
  window.workbench.EndPreview();
  EXPECT_NE(publishedOn, std::thread::id());
  EXPECT_NE(publishedOn, std::this_thread::get_id());
}

// Notes the thread of every surface it is asked to clear, by the system's thread number: a thread
// that has ended may leave its std::thread::id to the next.
class ThreadNotingCanvas : public NullCanvas {
 public:
  void Rectangle(int, int, int, int) override {
    const std::lock_guard guard(lock_);
    threads_.insert(gettid());
  }
  std::set<pid_t> Threads() {
    const std::lock_guard guard(lock_);
    return threads_;
  }

 private:
  std::mutex lock_;
  std::set<pid_t> threads_;
};

// What a thread sets up once for drawing stays set up: Tests, a replaced one and a stopped one
// among them, draw on one worker.
TEST(WorkerPreview, EveryTestDrawsOnTheSameWorker) {
  Window window("FORWARD 10 *", true);
  ThreadNotingCanvas canvas;
  window.workbench.RunPreviewsOnWorker(canvas);
  window.Click(false);
  window.editor.SetText(kHundredTwentyFiveMillionMoves);
  window.workbench.Button1Click();
  window.workbench.Button1Click();
  WaitForLines(*window.workbench.RunningPreview());
  window.workbench.RunningPreview()->Stop();
  EXPECT_EQ(window.workbench.EndPreview(), PreviewEnd::kStopped);
  window.editor.SetText("FORWARD 10 *");
  window.Click(false);
  const std::set<pid_t> threads = canvas.Threads();
  ASSERT_EQ(threads.size(), 1u);
  EXPECT_NE(*threads.begin(), gettid());
}

TEST(DirectPreview, TimeLimitEndsTheRunWithItsText) {
  Window window(kHundredTwentyFiveMillionMoves, false);
  window.workbench.LimitPreviewTime(50ms, "too long");
  const auto start = std::chrono::steady_clock::now();
  try {
    window.workbench.Button1Click();
    FAIL() << "the run went to its end";
  } catch (const PreviewStopped& stopped) {
    EXPECT_STREQ(stopped.what(), "too long");
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  // The next run has its own time: a short one ends well within it.
  window.editor.SetText("FORWARD 10 *");
  window.workbench.Button1Click();
  EXPECT_FALSE(window.workbench.Front().ErrorRaised());
}

TEST(PreviewMoves, MultipliesRepeatsAndStopsWhereTheRunEnds) {
  const struct {
    const char* program;
    std::int64_t moves;
  } cases[] = {
      {"FORWARD 1 RIGHT 2 FORWARD 3 *", 2},
      {"REPEAT 3 [ FORWARD 1 REPEAT 0 [ FORWARD 1 FORWARD 1 ] ] FORWARD 1 *", 3 * 1001 + 1},
      {"FORWARD 1 REPEAT -2 [ FORWARD 1 ] FORWARD 1 *", 1},
      {"REPEAT 30000 [ REPEAT 30000 [ REPEAT 30000 [ REPEAT 30000 [ REPEAT 30000 [ FORWARD 1 ] ] ] "
       "] "
       "] *",
       kMaxPreviewMoves},
  };
  for (const auto& c : cases) {
    TextEditor editor(c.program);
    RecordingMessageBox messages;
    RecordingLogList log;
    FrontEnd front(editor, messages, log);  // the scan alone, without a preview
    front.Button1Click();
    std::ostringstream nowhere;
    RecordingCanvas canvas(nowhere);
    Surface surface(canvas);
    surface.SetUpSurface({460, 413});
    const std::int32_t count = front.CommandCount();
    EXPECT_EQ(PreviewMoves(PreparedProgram(front.Commands(), count, surface), count), c.moves)
        << c.program;
  }
}

}  // namespace
}  // namespace zevo
