// SPDX-License-Identifier: GPL-3.0-or-later
// The machine's steady clock.
#include "brick/LinkClock.h"

#include <thread>

namespace zevo {

LinkClock::TimePoint SteadyLinkClock::Now() {
  return std::chrono::steady_clock::now();
}

void SteadyLinkClock::SleepUntil(TimePoint when) {
  std::this_thread::sleep_until(when);
}

}  // namespace zevo
