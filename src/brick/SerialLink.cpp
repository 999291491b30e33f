// SPDX-License-Identifier: GPL-3.0-or-later
// One message over the tower: the tries in its first form, then in its other form, each try
// written, its echo and its reply awaited by their deadlines.
#include "brick/SerialLink.h"

#include <algorithm>

#include "brick/MessageTable.h"

namespace zevo {
namespace {

using TimePoint = LinkClock::TimePoint;

// Of a device's stray bytes before a message, the log keeps no more than this many.
constexpr std::size_t kNoiseKept = 64;

// The brick tells a resent download start or block apart by its numbers, so these are never
// sent in their other form.
bool IsNumbered(const Message& message) {
  const MessageInfo* info = FindMessage(message[0]);
  return info != nullptr && info->numbered;
}

}  // namespace

SerialLink::SerialLink(BytePort& port, LinkClock& clock, TowerEcho echo, LinkTiming timing)
    : port_(port), clock_(clock), echo_(echo), timing_(timing) {}

std::optional<Message> SerialLink::Transact(const Message& request) {
  return TryWithin(request, timing_.allTries);
}

std::optional<Message> SerialLink::Probe(const Message& request) {
  return TryWithin(request, timing_.probeTries);
}

std::optional<Message> SerialLink::TryWithin(const Message& request,
                                             std::chrono::milliseconds allTries) {
  fault_ = LinkFault::None;
  retries_ = 0;
  if (request.empty()) return std::nullopt;
  const int forms = IsNumbered(request) ? 1 : 2;
  const int tries = forms * timing_.triesPerForm;
  const TimePoint limit = std::max(clock_.Now(), quietUntil_) + allTries;
  const int interruptions = interruptions_;
  int silentTries = 0;
  bool badReply = false;
  bool flooded = false;
  for (int attempt = 0; attempt < tries; ++attempt) {
    if (attempt > 0 && (clock_.Now() >= limit || interruptions_ != interruptions)) break;
    retries_ = attempt;
    const Message form = attempt < timing_.triesPerForm ? request : OtherForm(request);
    const Attempt result = Send(form, limit);
    if (result.result == Try::Answered) return result.reply;
    badReply = badReply || result.result == Try::BadReply;
    flooded = result.result == Try::Flooded;
    if (result.result == Try::NoEcho && ++silentTries == attempt + 1 &&
        silentTries >= timing_.noEchoTries) {
      break;
    }
  }
  const bool noTower = silentTries == retries_ + 1;
  fault_ = flooded    ? LinkFault::Flooded
           : noTower  ? LinkFault::NoTower
           : badReply ? LinkFault::BadReply
                      : LinkFault::NoBrick;
  return std::nullopt;
}

SerialLink::Attempt SerialLink::Send(const Message& form, TimePoint limit) {
  clock_.SleepUntil(quietUntil_);
  // A device that never falls quiet leaves no moment in which a reply could be told apart.
  if (!Drain(std::min(clock_.Now() + timing_.echoWait, limit))) return {Try::Flooded, {}};
  const Bytes frame = EncodeFrame(form);
  const bool written = port_.Write(frame);
  Tell(LinkEvent::Sent, form);
  if (!written) {
    Tell(LinkEvent::NoEcho);
    return {Try::NoEcho, {}};
  }
  return Listen(form, clock_.Now(), limit);
}

// Frames are told apart by their first byte: the echo repeats the message, the reply has its
// opcode complemented; anything else is noise.
SerialLink::Attempt SerialLink::Listen(const Message& form, TimePoint written, TimePoint limit) {
  const std::uint8_t replyOpcode = ReplyOpcode(form[0]);
  FrameReader reader([&](const Message& sofar) -> std::size_t {
    if (sofar.empty()) return FrameReader::kLengthUnknownYet;
    if (sofar[0] == form[0]) return form.size();
    if (sofar[0] == replyOpcode) return ReplyLength(form[0]);
    return RequestLength(sofar);
  });
  const auto bothWaits = timing_.echoWait + timing_.replyWait;
  TimePoint deadline =
      std::min(written + (echo_ == TowerEcho::Echoes ? timing_.echoWait : bothWaits), limit);
  bool echoed = false;
  bool heard = false;
  bool bad = false;
  for (;;) {
    const Bytes bytes = port_.Read(deadline);
    if (bytes.empty()) {
      // Something that was not the echo came: the tower is there, so the reply may yet come.
      const TimePoint longest = std::min(written + bothWaits, limit);
      if (heard && !echoed && deadline < longest && clock_.Now() < longest) {
        deadline = longest;
        continue;
      }
      break;
    }
    heard = true;
    quietUntil_ = clock_.Now() + timing_.pause;
    for (std::uint8_t byte : bytes) {
      std::optional<FrameRead> frame = reader.Feed(byte);
      if (!frame) continue;
      if (frame->good && !echoed && frame->message == form) {
        echoed = true;
        Tell(LinkEvent::Echo, frame->message);
        deadline = std::min(clock_.Now() + timing_.replyWait, limit);
      } else if (frame->good && frame->message[0] == replyOpcode &&
                 frame->message.size() == ReplyLength(form[0])) {
        Tell(LinkEvent::Reply, frame->message);
        if (echo_ == TowerEcho::Unknown) echo_ = echoed ? TowerEcho::Echoes : TowerEcho::Silent;
        return {Try::Answered, std::move(frame->message)};
      } else {
        bad = bad || !frame->good || frame->message[0] == replyOpcode;
        Tell(LinkEvent::Noise, frame->message);
      }
    }
    // Still sending at the deadline: a device that never pauses ends the try here.
    if (clock_.Now() >= deadline) {
      Tell(LinkEvent::NoReply);
      return {Try::Flooded, {}};
    }
  }
  if (!heard && echo_ == TowerEcho::Echoes) {
    Tell(LinkEvent::NoEcho);
    return {Try::NoEcho, {}};
  }
  Tell(LinkEvent::NoReply);
  return {bad ? Try::BadReply : Try::NoReply, {}};
}

// Whatever is left of earlier replies (a late one, a repeated one) must not pass for this one;
// false when the device is still sending at limit. The log keeps the first bytes of what it read.
bool SerialLink::Drain(TimePoint limit) {
  Bytes stale;
  for (;;) {
    const Bytes bytes = port_.Read(clock_.Now());
    if (bytes.empty()) break;
    const std::size_t kept = std::min(bytes.size(), kNoiseKept - stale.size());
    stale.insert(stale.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(kept));
    if (clock_.Now() >= limit) {
      Tell(LinkEvent::Noise, std::move(stale));
      return false;
    }
  }
  if (!stale.empty()) Tell(LinkEvent::Noise, std::move(stale));
  return true;
}

void SerialLink::Tell(LinkEvent::Kind kind, Bytes bytes) {
  if (watcher_) watcher_({kind, clock_.Now(), std::move(bytes)});
}

}  // namespace zevo
