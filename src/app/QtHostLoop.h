// SPDX-License-Identifier: GPL-3.0-or-later
// The brick side's host loop over the Qt event loop.
#pragma once

#include <QObject>
#include <functional>

#include "app/MessageBoxes.h"
#include "brick/HostLoop.h"

namespace zevo {

// Post queues the task as a call on the event loop, after the current action returns; each task
// is an action of its own, so an error escaping it goes to the default error box.
// ProcessPendingMessages lets the loop handle everything pending, posted tasks included.
class QtHostLoop : public HostLoop {
 public:
  QtHostLoop(QObject& context, MessageBoxes& messageBoxes)
      : context_(context), messageBoxes_(messageBoxes) {}

  void Post(std::function<void()> task) override;
  void ProcessPendingMessages() override;

 private:
  QObject& context_;
  MessageBoxes& messageBoxes_;
};

}  // namespace zevo
