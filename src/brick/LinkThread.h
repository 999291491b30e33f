// SPDX-License-Identifier: GPL-3.0-or-later
// The thread that a link on a wire is served from: jobs run one after the other in the order they
// were handed over, so that the window's thread does not wait on the wire while a transfer goes
// out. For the answers it needs (finding the brick, its battery) it waits, handling its own
// events meanwhile.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace zevo {

class LinkThread {
 public:
  struct Job {
    // Runs on the link's thread; asked to stop when the job is cancelled while it runs.
    std::function<void(std::stop_token stop)> run;
    // Runs on the cancelling thread instead of run when the job is cancelled before it started.
    std::function<void()> dropped;
  };

  LinkThread();
  // Cancels what is queued and waits for the running job to end.
  ~LinkThread();
  LinkThread(const LinkThread&) = delete;
  LinkThread& operator=(const LinkThread&) = delete;

  // Runs the job after every job queued before it.
  void Queue(Job job);
  // Runs work on the link's thread after everything queued, and returns once it has run (or was
  // dropped by Cancel); meanwhile runs on the calling thread at least every kWaitSlice until then.
  void RunAndWait(const std::function<void()>& work, const std::function<void()>& meanwhile);
  static constexpr std::chrono::milliseconds kWaitSlice{10};
  // A job is queued or running.
  bool Busy() const;
  // Drops the jobs not started yet (their dropped parts run here, in order) and asks the running
  // one to stop.
  void Cancel();

 private:
  void Serve(std::stop_token stop);

  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Job> jobs_;
  bool running_ = false;
  std::stop_source current_;
  std::jthread thread_;  // last: started once the rest is ready
};

}  // namespace zevo
