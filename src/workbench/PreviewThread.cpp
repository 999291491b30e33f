// SPDX-License-Identifier: GPL-3.0-or-later
// One task waiting at a time, taken by the thread in the order posted.
#include "workbench/PreviewThread.h"

#include <utility>

namespace zevo {

PreviewThread::~PreviewThread() {
  {
    const std::lock_guard guard(lock_);
    ending_ = true;
  }
  posted_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void PreviewThread::Post(std::function<void()> task) {
  std::unique_lock guard(lock_);
  posted_.wait(guard, [this] { return !next_; });
  next_ = std::move(task);
  if (!thread_.joinable()) thread_ = std::thread([this] { Serve(); });
  guard.unlock();
  posted_.notify_all();
}

void PreviewThread::Serve() {
  std::unique_lock guard(lock_);
  for (;;) {
    posted_.wait(guard, [this] { return next_ || ending_; });
    if (!next_) return;
    std::function<void()> task = std::move(next_);
    next_ = nullptr;
    posted_.notify_all();
    guard.unlock();
    task();
    guard.lock();
  }
}

}  // namespace zevo
