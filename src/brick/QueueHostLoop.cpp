// Posting a task to the queue, and running the queued tasks in order.
#include "brick/QueueHostLoop.h"

#include <utility>

namespace zevo {

void QueueHostLoop::Post(std::function<void()> task) {
  pending_.push_back(std::move(task));
}

void QueueHostLoop::ProcessPendingMessages() {
  while (!pending_.empty()) {
    std::function<void()> task = std::move(pending_.front());
    pending_.pop_front();
    task();
  }
}

}  // namespace zevo
