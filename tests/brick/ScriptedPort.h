// SPDX-License-Identifier: GPL-3.0-or-later
// A byte port whose answers to each write are scripted with their delays, on a clock that moves
// only when the link waits, so that tests of timing never sleep.
#pragma once

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "brick/BytePort.h"
#include "brick/Frame.h"

namespace zevo::test {

class ManualClock : public LinkClock {
 public:
  TimePoint Now() override { return now; }
  void SleepUntil(TimePoint when) override { now = std::max(now, when); }
  TimePoint now{};
};

// What comes back after a write, some milliseconds after it, made from the message written.
struct Piece {
  int afterMs;
  std::function<Bytes(const Message& written)> bytes;
};
using Script = std::vector<Piece>;

class ScriptedPort : public BytePort {
 public:
  explicit ScriptedPort(ManualClock& clock) : clock_(clock) {}

  bool Write(std::span<const std::uint8_t> bytes) override {
    const Message written = Unframed(bytes);
    writes.push_back(written);
    writeTimes.push_back(clock_.now);
    const Script script = scripts.empty() ? Script{} : scripts.front();
    if (!scripts.empty()) scripts.pop_front();
    for (const Piece& piece : script) {
      arrivals_.push_back(
          {clock_.now + std::chrono::milliseconds{piece.afterMs}, piece.bytes(written)});
    }
    std::stable_sort(arrivals_.begin(), arrivals_.end(),
                     [](const Arrival& a, const Arrival& b) { return a.at < b.at; });
    return true;
  }

  std::vector<std::uint8_t> Read(LinkClock::TimePoint deadline) override {
    if (gone || std::exchange(woken_, false)) return {};
    if (arrivals_.empty() || arrivals_.front().at > deadline) {
      clock_.SleepUntil(deadline);
      return {};
    }
    clock_.SleepUntil(arrivals_.front().at);
    Bytes bytes;
    while (!arrivals_.empty() && arrivals_.front().at <= clock_.now) {
      bytes.insert(bytes.end(), arrivals_.front().bytes.begin(), arrivals_.front().bytes.end());
      arrivals_.pop_front();
    }
    return bytes;
  }

  bool Gone() const override { return gone; }
  void Wake() override { woken_ = true; }

  std::deque<Script> scripts;  // one script a write, in order; writes beyond get nothing
  bool gone = false;           // the device went away: reads end at once, empty
  std::vector<Message> writes;
  std::vector<LinkClock::TimePoint> writeTimes;

 private:
  struct Arrival {
    LinkClock::TimePoint at;
    Bytes bytes;
  };

  // Written frames are well formed: every second byte after the header, without the sum.
  static Message Unframed(std::span<const std::uint8_t> frame) {
    Message message;
    for (std::size_t at = 3; at + 2 < frame.size(); at += 2) message.push_back(frame[at]);
    return message;
  }

  ManualClock& clock_;
  std::deque<Arrival> arrivals_;
  bool woken_ = false;
};

}  // namespace zevo::test
