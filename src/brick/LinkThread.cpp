// SPDX-License-Identifier: GPL-3.0-or-later
// One worker thread with a queue; the caller's thread only queues, cancels and, for brick
// discovery, waits.
#include "brick/LinkThread.h"

namespace zevo {

LinkThread::LinkThread() : thread_([this](std::stop_token stop) { Serve(stop); }) {}

LinkThread::~LinkThread() {
  // Cancel has to come first: the stop-aware wait in Serve still returns true while jobs are
  // queued, and a running job watches current_'s token, not the thread's.
  Cancel();
  thread_.request_stop();
  // jthread joins here, after the running job has seen its stop.
}

void LinkThread::Queue(Job job) {
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

// Must not be called from a job: the link's thread would wait for itself.
void LinkThread::RunAndWait(const std::function<void()>& work,
                            const std::function<void()>& meanwhile) {
  std::mutex doneMutex;
  std::condition_variable ran;
  bool finished = false;
  Queue({[&](std::stop_token) {
           work();
           // Notifying under doneMutex keeps the waiter from returning, and destroying ran, before
           // notify_one is through.
           const std::lock_guard lock(doneMutex);
           finished = true;
           ran.notify_one();
         },
         [&] {
           const std::lock_guard lock(doneMutex);
           finished = true;
           ran.notify_one();
         }});
  std::unique_lock lock(doneMutex);
  while (!ran.wait_for(lock, kWaitSlice, [&] { return finished; })) {
    lock.unlock();
    meanwhile();
    lock.lock();
  }
}

bool LinkThread::Busy() const {
  const std::lock_guard lock(mutex_);
  return running_ || !jobs_.empty();
}

void LinkThread::Cancel() {
  std::deque<Job> dropped;
  {
    const std::lock_guard lock(mutex_);
    // Swapped out so that the dropped parts run without mutex_ and may call Queue or Busy.
    dropped.swap(jobs_);
    if (running_) current_.request_stop();
  }
  for (Job& job : dropped) {
    if (job.dropped) job.dropped();
  }
}

void LinkThread::Serve(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    running_ = true;
    // A stop request cannot be taken back, so each job gets a fresh source.
    current_ = std::stop_source();
    const std::stop_token token = current_.get_token();
    // Unlocked while the job runs, or Queue, Busy and Cancel would block until it ended.
    lock.unlock();
    job.run(token);
    lock.lock();
    running_ = false;
  }
}

}  // namespace zevo
