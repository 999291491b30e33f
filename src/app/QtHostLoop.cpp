// SPDX-License-Identifier: GPL-3.0-or-later
// Queued calls and pending-message processing on the Qt event loop.
#include "app/QtHostLoop.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "app/GuardedAction.h"

namespace zevo {

void QtHostLoop::Post(std::function<void()> task) {
  QMetaObject::invokeMethod(
      &context_, [this, task = std::move(task)] { RunGuarded(messageBoxes_, task); },
      Qt::QueuedConnection);
}

void QtHostLoop::ProcessPendingMessages() {
  QCoreApplication::processEvents();
}

}  // namespace zevo
