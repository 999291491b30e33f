// SPDX-License-Identifier: GPL-3.0-or-later
// Starting, stopping and finishing a preview on its worker thread.
#include "workbench/PreviewJob.h"

#include <algorithm>

#include "preview/PreparedProgram.h"
#include "preview/PreviewInterpreter.h"
#include "preview/PreviewMoves.h"

namespace zevo {

// Runs one preview on the worker and hands its outcome to the waiting thread. The constructor sets
// everything up before Post, because Run may start at once and reads the members without a lock.
// Run leaves its outcome in stopped_, failure_ or errors_ before it sets finished_, which is what
// the waits look at.
PreviewJob::PreviewJob(PreviewThread& worker, const CommandList& list, std::int32_t commandCount,
                       const Surface& layout, Canvas& canvas, PathSink* path,
                       std::function<void()> publish, std::optional<std::int64_t> lineLimit)
    : list_(list),
      commandCount_(commandCount),
      gate_(canvas),
      surface_(gate_, layout),
      path_(path) {
  gate_.OnSnapshot(std::move(publish));
  gate_.SetStepLineLimit(lineLimit);
  movesExpected_ = PreviewMoves(PreparedProgram(list_, commandCount_, surface_), commandCount_);
  if (lineLimit) movesExpected_ = std::min(movesExpected_, *lineLimit);
  worker.Post([this] { Run(); });
}

PreviewJob::~PreviewJob() {
  // Without the stop first, Wait would last for the whole remaining run.
  Stop();
  Wait();
}

void PreviewJob::Run() {
  PreviewInterpreter interpreter(surface_, errors_, path_);
  try {
    interpreter.RunPreview(list_, commandCount_);
  } catch (const PreviewStopped&) {
    stopped_ = true;
  } catch (...) {
    failure_ = std::current_exception();
  }
  // Under the lock, the change cannot fall between a waiter's check and its sleep, and a
  // destructor in Wait cannot destroy the signal before it has been notified.
  const std::lock_guard lock(finishing_);
  finished_.store(true, std::memory_order_release);
  finishedSignal_.notify_all();
}

bool PreviewJob::WaitFor(std::chrono::milliseconds timeout) {
  std::unique_lock lock(finishing_);
  return finishedSignal_.wait_for(lock, timeout, [this] { return Finished(); });
}

void PreviewJob::Wait() {
  std::unique_lock lock(finishing_);
  finishedSignal_.wait(lock, [this] { return Finished(); });
}

}  // namespace zevo
