// SPDX-License-Identifier: GPL-3.0-or-later
// The byte stream that a tower is to the serial link: write bytes, read what comes by a deadline.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "brick/LinkClock.h"

namespace zevo {

class BytePort {
 public:
  virtual ~BytePort() = default;
  // Writes every byte and returns once they have gone out; false when the device failed.
  virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
  // The bytes that have come by deadline: returns as soon as there are some, empty at the deadline
  // (or at once when the device failed).
  virtual std::vector<std::uint8_t> Read(LinkClock::TimePoint deadline) = 0;
  // The device went away (unplugged, or closed under the port): nothing will come any more.
  virtual bool Gone() const { return false; }
  // From another thread: the Read under way returns at once, empty.
  virtual void Wake() {}
};

}  // namespace zevo
