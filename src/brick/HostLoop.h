// SPDX-License-Identifier: GPL-3.0-or-later
// The host's event loop as the brick side needs it: deliver later, and let pending work through.
#pragma once

#include <functional>

namespace zevo {

class HostLoop {
 public:
  virtual ~HostLoop() = default;
  // Runs task on the host's loop after the current action returns (or when pending messages are
  // processed inside an action).
  virtual void Post(std::function<void()> task) = 0;
  // Handles everything posted so far; brick discovery calls it before each port probe, and a
  // control sending from a thread of its own while the host waits on an answer from the wire.
  virtual void ProcessPendingMessages() = 0;
};

}  // namespace zevo
