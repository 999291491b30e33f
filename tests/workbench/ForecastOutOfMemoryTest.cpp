// SPDX-License-Identifier: GPL-3.0-or-later
// The plotter's forecast when memory runs out on its worker thread: the Test gets no forecast,
// the job ends, and the next Test's forecast is made again. A program of its own, because it
// replaces operator new.
#include <gtest/gtest.h>

#include "LimitedAllocation.h"
#include "RecordedWindow.h"
#include "preview/NullCanvas.h"
#include "workbench/PlotterForecastJob.h"

namespace zevo {
namespace {

constexpr char kSquare[] = "PEN DOWN\nREPEAT 4 [ FORWARD 50 RIGHT 90 ]\n*";

// The forecast of the square's Test, made on a worker as the window makes it.
std::optional<PlotterForecast> ForecastOnWorker() {
  Window window(kSquare);
  window.workbench.Button1Click();
  const FrontEnd& front = window.workbench.Front();
  NullCanvas canvas;
  Surface layout(canvas);
  layout.SetUpSurface(Surface::kDesignedArea);
  PreviewThread worker;
  bool done = false;
  PlotterForecastJob job(worker, front.Commands(), front.CommandCount(), layout,
                         [&done] { done = true; });
  job.Wait();
  EXPECT_TRUE(done);
  return job.Result();
}

TEST(ForecastOutOfMemory, MemoryRunningOutOnTheWorkerIsNoForecast) {
  test::onWorkersOnly = true;
  test::largestAllocation = 1024;
  const std::optional<PlotterForecast> starved = ForecastOnWorker();
  test::largestAllocation = SIZE_MAX;
  EXPECT_FALSE(starved);
  EXPECT_TRUE(ForecastOnWorker());
}

}  // namespace
}  // namespace zevo
