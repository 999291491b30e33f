// SPDX-License-Identifier: GPL-3.0-or-later
// The time the serial link waits by: the steady clock of the machine, or a clock a test moves.
#pragma once

#include <chrono>

namespace zevo {

class LinkClock {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  using Duration = std::chrono::steady_clock::duration;
  virtual ~LinkClock() = default;
  virtual TimePoint Now() = 0;
  virtual void SleepUntil(TimePoint when) = 0;
};

class SteadyLinkClock : public LinkClock {
 public:
  TimePoint Now() override;
  void SleepUntil(TimePoint when) override;
};

}  // namespace zevo
