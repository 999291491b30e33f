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

// Our timing and retry choices, measured on a lossy line; unverified on hardware.
struct LinkTiming {
  using Duration = std::chrono::microseconds;
  Duration echoWait{500000};  // after the last byte is written
  // The wait for the reply after the echo adapts to the line: it begins at firstReplyWait,
  // shrinks by a tenth after a message answered at its first try (never below shortestReplyWait
  // and the reply's own time on the wire), and doubles after a message that needed another try
  // (never above longestReplyWait); the tries of one message all wait as long.
  Duration firstReplyWait{500000};
  Duration shortestReplyWait{150000};
  Duration longestReplyWait{1000000};
  Duration pause{30000};        // between a reply and the next message
  Duration allTries{15000000};  // every try of one message, from its first write
  Duration byteTime{4583};      // one byte on the wire: 11 bits at 2400 baud
  int numberedTries = 10;       // a message the brick tells apart by its numbers, in one form
  int harmlessTries = 8;        // a message that does no harm twice, in both forms by turns
  int triesPerForm = 4;         // any other message: this many in its form, then in the other
  int noEchoTries = 2;          // tries without any echo before the tower counts as missing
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
  bool OnWire() const override { return true; }
  void Interrupt() override;
  LinkFault Fault() const override { return fault_; }
  int Retries() const override { return retries_; }

  TowerEcho Echo() const { return echo_; }
  // The wait for a reply after the echo as the line has taught it so far.
  LinkTiming::Duration ReplyWait() const { return replyWait_; }
  // Told of every message sent, echo, reply and timeout, on the thread that calls Transact.
  void SetWatcher(Watcher watcher) { watcher_ = std::move(watcher); }

 private:
  enum class Try { Answered, NoEcho, NoReply, BadReply, Flooded, DeviceGone, Interrupted };
  struct Attempt {
    Try result;
    Message reply;
  };
  using Duration = LinkTiming::Duration;
  // What one try has heard so far, and until when it listens.
  struct Hearing {
    LinkClock::TimePoint deadline;
    LinkClock::TimePoint echoAt{};  // of the whole echo
    bool heard = false;             // any byte
    bool echoed = false;            // the whole echo
    bool echoCame = false;          // the echo, whole or broken: the reply's wait runs from it
    bool bad = false;          // a broken frame, or one with the reply's opcode that is no reply
    bool replyBroken = false;  // a broken frame after the whole echo
  };

  Message FormOfTry(const Message& request, int attempt) const;
  int TriesOf(const Message& request) const;
  // The wait for the reply to request after its echo, and what one try of it takes at most.
  Duration ShortestWaitFor(const Message& request) const;
  Duration ReplyOnWire(const Message& request) const;
  Duration ReplyWaitFor(const Message& request) const;
  Duration TryTime(const Message& request) const;
  void Learn(const Message& request, bool firstTry);
  LinkFault FaultOf(Try last, int silentTries, bool badReply) const;
  Attempt Send(const Message& form, LinkClock::TimePoint limit);
  Attempt Listen(const Message& form, LinkClock::TimePoint written, LinkClock::TimePoint limit);
  // The reply when frame is it.
  std::optional<Message> Heard(FrameRead frame, const Message& form, Duration replyWait,
                               LinkClock::TimePoint limit, Hearing& hearing);
  bool Drain(LinkClock::TimePoint limit);
  void Tell(LinkEvent::Kind kind, Bytes bytes = {});

  BytePort& port_;
  LinkClock& clock_;
  TowerEcho echo_;
  LinkTiming timing_;
  Duration replyWait_;
  LinkClock::TimePoint quietUntil_{};
  LinkFault fault_ = LinkFault::None;
  int retries_ = 0;
  Watcher watcher_;
  std::atomic<int> interruptions_{0};
  int interruptionsAtStart_ = 0;  // of the message under way
};

}  // namespace zevo
