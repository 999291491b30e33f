// SPDX-License-Identifier: GPL-3.0-or-later
// Starting, cancelling and finishing a plotter forecast on its worker thread.
#include "workbench/PlotterForecastJob.h"

#include <utility>

namespace zevo {

PlotterForecastJob::PlotterForecastJob(PreviewThread& worker, const CommandList& list,
                                       std::int32_t commandCount, const Surface& layout,
                                       std::function<void()> done)
    : list_(list), commandCount_(commandCount), layout_(canvas_, layout), done_(std::move(done)) {
  worker.Post([this] { Run(); });
}

PlotterForecastJob::~PlotterForecastJob() {
  cancel_.store(true);
  Wait();
}

// Nothing may leave the worker: a forecast that fails, for want of memory for instance, is no
// forecast, and the Test goes on without it.
void PlotterForecastJob::Run() {
  try {
    result_ = ForecastPlotter(list_, commandCount_, layout_, &cancel_);
  } catch (...) {
    result_.reset();
  }
  if (done_ && !cancel_.load()) done_();
  const std::lock_guard lock(finishing_);
  finished_ = true;
  finishedSignal_.notify_all();
}

void PlotterForecastJob::Wait() {
  std::unique_lock lock(finishing_);
  finishedSignal_.wait(lock, [this] { return finished_; });
}

}  // namespace zevo
