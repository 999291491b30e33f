// SPDX-License-Identifier: GPL-3.0-or-later
// The worker thread that draws the window's previews, one after another: kept from Test to Test,
// so that what a thread sets up once for drawing (the font of the grid's labels) is set up once.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace zevo {

class PreviewThread {
 public:
  PreviewThread() = default;
  PreviewThread(const PreviewThread&) = delete;
  PreviewThread& operator=(const PreviewThread&) = delete;
  // Lets the task that runs finish, then ends the thread.
  ~PreviewThread();

  // Runs task on the thread after the tasks posted before it; the thread starts with the first.
  void Post(std::function<void()> task);

 private:
  void Serve();

  std::mutex lock_;
  std::condition_variable posted_;
  std::function<void()> next_;
  bool ending_ = false;
  std::thread thread_;
};

}  // namespace zevo
