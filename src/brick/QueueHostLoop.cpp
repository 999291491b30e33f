// SPDX-License-Identifier: GPL-3.0-or-later
// Posting a task to the queue, and running the queued tasks in order.
#include "brick/QueueHostLoop.h"

#include <utility>

namespace zevo {

void QueueHostLoop::Post(std::function<void()> task) {
  const std::lock_guard lock(mutex_);
  pending_.push_back(std::move(task));
}

void QueueHostLoop::ProcessPendingMessages() {
  for (;;) {
    std::function<void()> task;
    {
      const std::lock_guard lock(mutex_);
      if (pending_.empty()) return;
      task = std::move(pending_.front());
      pending_.pop_front();
    }
    task();
  }
}

bool QueueHostLoop::Empty() const {
  const std::lock_guard lock(mutex_);
  return pending_.empty();
}

}  // namespace zevo
