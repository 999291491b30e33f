// SPDX-License-Identifier: GPL-3.0-or-later
// The link to a brick through a tower on a byte port: each message framed, the tower's echo read
// back, the brick's reply awaited and checked, a pause before the next message, and the message
// sent again when no proper reply came.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>

#include "brick/BytePort.h"
#include "brick/Frame.h"
#include "brick/Link.h"
#include "brick/LinkClock.h"

namespace zevo {

// Our timing and retry choices, from watching careful peers; unverified on hardware.
struct LinkTiming {
  std::chrono::milliseconds echoWait{500};    // after the last byte is written
  std::chrono::milliseconds replyWait{1000};  // after the echo
  std::chrono::milliseconds pause{30};        // between a reply and the next message
  std::chrono::milliseconds allTries{9500};   // every try of one message, from its first write
  int triesPerForm = 4;
  int noEchoTries = 2;  // tries without any echo before the tower counts as missing
  std::chrono::milliseconds probeTries{2000};  // every try of a probe, from its first write
};

// Whether the tower echoes what it sends: a serial tower does; of a USB tower it is found out
// from its first answered message.
enum class TowerEcho { Echoes, Silent, Unknown };

// One line of the link's log: what went out or came in, and when.
struct LinkEvent {
  enum Kind { Sent, Echo, Reply, Noise, NoEcho, NoReply } kind;
  LinkClock::TimePoint time;
  Bytes bytes;  // the message (Sent, Echo, Reply) or the bytes that made no frame (Noise)
};

class SerialLink : public Link {
 public:
  using Watcher = std::function<void(const LinkEvent& event)>;

  SerialLink(BytePort& port, LinkClock& clock, TowerEcho echo, LinkTiming timing = {});

  std::optional<Message> Transact(const Message& request) override;
  std::optional<Message> Probe(const Message& request) override;
  bool OnWire() const override { return true; }
  void Interrupt() override { ++interruptions_; }
  LinkFault Fault() const override { return fault_; }
  int Retries() const override { return retries_; }

  TowerEcho Echo() const { return echo_; }
  // Told of every message sent, echo, reply and timeout, on the thread that calls Transact.
  void SetWatcher(Watcher watcher) { watcher_ = std::move(watcher); }

 private:
  enum class Try { Answered, NoEcho, NoReply, BadReply, Flooded };
  struct Attempt {
    Try result;
    Message reply;
  };

  std::optional<Message> TryWithin(const Message& request, std::chrono::milliseconds allTries);
  Attempt Send(const Message& form, LinkClock::TimePoint limit);
  Attempt Listen(const Message& form, LinkClock::TimePoint written, LinkClock::TimePoint limit);
  bool Drain(LinkClock::TimePoint limit);
  void Tell(LinkEvent::Kind kind, Bytes bytes = {});

  BytePort& port_;
  LinkClock& clock_;
  TowerEcho echo_;
  LinkTiming timing_;
  LinkClock::TimePoint quietUntil_{};
  LinkFault fault_ = LinkFault::None;
  int retries_ = 0;
  Watcher watcher_;
  std::atomic<int> interruptions_{0};
};

}  // namespace zevo
