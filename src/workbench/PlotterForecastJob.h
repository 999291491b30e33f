// SPDX-License-Identifier: GPL-3.0-or-later
// The plotter's forecast of a Test made on a worker thread, so that the window goes on answering
// while the scratch virtual brick draws.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

#include "language/CommandList.h"
#include "preview/NullCanvas.h"
#include "preview/Surface.h"
#include "workbench/PlotterForecast.h"
#include "workbench/PreviewThread.h"

namespace zevo {

class PlotterForecastJob {
 public:
  // Starts on worker at once, on copies of the list and of layout's area; done runs on the worker
  // once the forecast is made.
  PlotterForecastJob(PreviewThread& worker, const CommandList& list, std::int32_t commandCount,
                     const Surface& layout, std::function<void()> done);
  PlotterForecastJob(const PlotterForecastJob&) = delete;
  PlotterForecastJob& operator=(const PlotterForecastJob&) = delete;
  // Cancels the forecast and waits for it to end.
  ~PlotterForecastJob();

  // Waits for the forecast; afterwards Result() may be read.
  void Wait();
  const std::optional<PlotterForecast>& Result() const { return result_; }

 private:
  void Run();

  CommandList list_;
  std::int32_t commandCount_;
  NullCanvas canvas_;
  Surface layout_;
  std::function<void()> done_;
  std::optional<PlotterForecast> result_;
  std::atomic<bool> cancel_ = false;
  bool finished_ = false;
  std::mutex finishing_;
  std::condition_variable finishedSignal_;
};

}  // namespace zevo
