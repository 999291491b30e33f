// SPDX-License-Identifier: GPL-3.0-or-later
// A host loop without a window: posted tasks wait in a queue until pending messages are processed.
// Tasks may be posted from any thread.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "brick/HostLoop.h"

namespace zevo {

class QueueHostLoop : public HostLoop {
 public:
  void Post(std::function<void()> task) override;
  // Runs the queued tasks in the order they were posted, including those that they post.
  void ProcessPendingMessages() override;
  bool Empty() const;

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> pending_;
};

}  // namespace zevo
