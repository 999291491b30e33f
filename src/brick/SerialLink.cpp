// SPDX-License-Identifier: GPL-3.0-or-later
// One message over the tower: its tries as its kind allows them, in the forms its kind takes,
// each try written, its echo and its reply awaited by their deadlines.
#include "brick/SerialLink.h"

#include <algorithm>

#include "brick/MessageTable.h"

namespace zevo {
namespace {

using TimePoint = LinkClock::TimePoint;

// Of a device's stray bytes before a message, the log keeps no more than this many.
constexpr std::size_t kNoiseKept = 64;

}  // namespace

SerialLink::SerialLink(BytePort& port, LinkClock& clock, TowerEcho echo, LinkTiming timing)
    : port_(port), clock_(clock), echo_(echo), timing_(timing), replyWait_(timing.firstReplyWait) {}

void SerialLink::Interrupt() {
  ++interruptions_;
  port_.Wake();
}

// A message the brick tells apart by its numbers keeps its form; one that does no harm twice
// changes it at every try, so that a reply lost on its way back costs one try; any other message
// goes out in its form, then in the other.
Message SerialLink::FormOfTry(const Message& request, int attempt) const {
  const MessageInfo* info = FindMessage(request[0]);
  if (info != nullptr && info->numbered) return request;
  const bool other =
      info != nullptr && info->harmlessTwice ? attempt % 2 == 1 : attempt >= timing_.triesPerForm;
  return other ? OtherForm(request) : request;
}

int SerialLink::TriesOf(const Message& request) const {
  const MessageInfo* info = FindMessage(request[0]);
  if (info != nullptr && info->numbered) return timing_.numberedTries;
  if (info != nullptr && info->harmlessTwice) return timing_.harmlessTries;
  return 2 * timing_.triesPerForm;
}

// The wait that no reply to request is given less of: the shortest wait and the reply's own time
// on the wire.
SerialLink::Duration SerialLink::ShortestWaitFor(const Message& request) const {
  return timing_.shortestReplyWait + ReplyOnWire(request);
}

SerialLink::Duration SerialLink::ReplyOnWire(const Message& request) const {
  return timing_.byteTime * static_cast<int>(FramedSize(ReplyLength(request[0])));
}

SerialLink::Duration SerialLink::ReplyWaitFor(const Message& request) const {
  return std::max(replyWait_, ShortestWaitFor(request));
}

// Written, echoed and answered: the message's bytes and the reply's wait after them, or the echo's
// wait when no echo comes.
SerialLink::Duration SerialLink::TryTime(const Message& request) const {
  const auto written = timing_.byteTime * static_cast<int>(FramedSize(request.size()));
  return timing_.pause + written + std::max(timing_.echoWait, ReplyWaitFor(request));
}

// A long reply's own time on the wire keeps the wait from shrinking for it, but does not raise
// the wait of the short replies after it.
void SerialLink::Learn(const Message& request, bool firstTry) {
  if (firstTry) {
    replyWait_ = std::max(replyWait_ * 9 / 10, std::min(replyWait_, ShortestWaitFor(request)));
  } else {
    replyWait_ = std::min(replyWait_ * 2, timing_.longestReplyWait);
  }
}

// Every try is started only when it can end before the message's time is up; the first always.
std::optional<Message> SerialLink::Transact(const Message& request) {
  fault_ = LinkFault::None;
  retries_ = 0;
  if (request.empty()) return std::nullopt;
  const int tries = TriesOf(request);
  const TimePoint limit = std::max(clock_.Now(), quietUntil_) + timing_.allTries;
  interruptionsAtStart_ = interruptions_;
  int silentTries = 0;
  bool badReply = false;
  Try last = Try::NoReply;
  for (int attempt = 0; attempt < tries; ++attempt) {
    if (attempt > 0 && (interruptions_ != interruptionsAtStart_ ||
                        std::max(clock_.Now(), quietUntil_) + TryTime(request) > limit)) {
      break;
    }
    retries_ = attempt;
    const Attempt result = Send(FormOfTry(request, attempt), limit);
    last = result.result;
    if (last == Try::Answered) {
      Learn(request, attempt == 0);
      return result.reply;
    }
    if (last == Try::Flooded || last == Try::DeviceGone || last == Try::Interrupted) break;
    badReply = badReply || last == Try::BadReply;
    if (last == Try::NoEcho && ++silentTries == attempt + 1 && silentTries >= timing_.noEchoTries) {
      break;
    }
  }
  if (retries_ > 0 || last == Try::NoReply || last == Try::BadReply) Learn(request, false);
  fault_ = FaultOf(last, silentTries, badReply);
  return std::nullopt;
}

LinkFault SerialLink::FaultOf(Try last, int silentTries, bool badReply) const {
  if (last == Try::Flooded) return LinkFault::Flooded;
  if (last == Try::DeviceGone) return LinkFault::DeviceGone;
  if (silentTries == retries_ + 1) return LinkFault::NoTower;
  return badReply ? LinkFault::BadReply : LinkFault::NoBrick;
}

SerialLink::Attempt SerialLink::Send(const Message& form, TimePoint limit) {
  clock_.SleepUntil(quietUntil_);
  // A device that never falls quiet leaves no moment in which a reply could be told apart.
  if (!Drain(std::min(clock_.Now() + timing_.echoWait, limit))) return {Try::Flooded, {}};
  const Bytes frame = EncodeFrame(form);
  const bool written = port_.Write(frame);
  Tell(LinkEvent::Sent, form);
  if (port_.Gone()) return {Try::DeviceGone, {}};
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
  const Duration replyWait = ReplyWaitFor(form);
  const auto bothWaits = timing_.echoWait + replyWait;
  const TimePoint longest = std::min(written + bothWaits, limit);
  Hearing hearing{
      std::min(written + (echo_ == TowerEcho::Echoes ? timing_.echoWait : bothWaits), limit)};
  for (;;) {
    // A broken reply ends the try once the whole reply would have come and the line has fallen
    // quiet after it.
    const TimePoint until =
        hearing.replyBroken
            ? std::min(hearing.deadline, std::max(quietUntil_, hearing.echoAt + ReplyOnWire(form)))
            : hearing.deadline;
    const Bytes bytes = port_.Read(until);
    if (port_.Gone()) return {Try::DeviceGone, {}};
    if (interruptions_ != interruptionsAtStart_) return {Try::Interrupted, {}};
    // A read may end before its deadline (a wake-up that was not for this message).
    if (bytes.empty() && clock_.Now() < until) continue;
    if (bytes.empty()) {
      // Something that was not the echo came: the tower is there, so the reply may yet come.
      if (hearing.heard && !hearing.echoCame && hearing.deadline < longest &&
          clock_.Now() < longest) {
        hearing.deadline = longest;
        continue;
      }
      break;
    }
    hearing.heard = true;
    quietUntil_ = clock_.Now() + timing_.pause;
    for (std::uint8_t byte : bytes) {
      std::optional<FrameRead> frame = reader.Feed(byte);
      if (!frame) continue;
      if (std::optional<Message> reply =
              Heard(std::move(*frame), form, replyWait, limit, hearing)) {
        return {Try::Answered, std::move(*reply)};
      }
    }
    // After a broken echo the reply's wait runs from the last byte heard: the rest of the echo
    // may still have been on its way.
    if (hearing.echoCame && !hearing.echoed) {
      hearing.deadline = std::max(hearing.deadline, std::min(clock_.Now() + replyWait, longest));
    }
    // Still sending at the deadline: a device that never pauses ends the try here.
    if (clock_.Now() >= hearing.deadline) {
      Tell(LinkEvent::NoReply);
      return {Try::Flooded, {}};
    }
  }
  if (!hearing.heard && echo_ == TowerEcho::Echoes) {
    Tell(LinkEvent::NoEcho);
    return {Try::NoEcho, {}};
  }
  Tell(LinkEvent::NoReply);
  return {hearing.bad ? Try::BadReply : Try::NoReply, {}};
}

// One frame of a try: the echo starts the reply's wait, the reply ends the try; a broken frame in
// place of the echo starts the reply's wait as well (the message may have reached the brick whole
// and only its echo broken) but is no reply, so that a brick switched off is told from a bad
// line; a broken frame after the whole echo is the reply broken on its way.
std::optional<Message> SerialLink::Heard(FrameRead frame, const Message& form, Duration replyWait,
                                         TimePoint limit, Hearing& hearing) {
  const std::uint8_t replyOpcode = ReplyOpcode(form[0]);
  if (frame.good && !hearing.echoed && frame.message == form) {
    hearing.echoed = hearing.echoCame = true;
    hearing.echoAt = clock_.Now();
    Tell(LinkEvent::Echo, frame.message);
    hearing.deadline = std::min(clock_.Now() + replyWait, limit);
    return std::nullopt;
  }
  if (frame.good && frame.message[0] == replyOpcode &&
      frame.message.size() == ReplyLength(form[0])) {
    Tell(LinkEvent::Reply, frame.message);
    if (echo_ == TowerEcho::Unknown) echo_ = hearing.echoed ? TowerEcho::Echoes : TowerEcho::Silent;
    return std::move(frame.message);
  }
  Tell(LinkEvent::Noise, frame.message);
  // Before the whole echo of a tower that echoes, a frame not opened by the reply's opcode is the
  // echo broken (a broken echo may read as several frames, each of its bytes FF 00 opening one):
  // no reply, good or bad, has come yet.
  const bool opensReply = !frame.message.empty() && frame.message[0] == replyOpcode;
  if (!hearing.echoed && echo_ != TowerEcho::Silent && !opensReply) {
    if (!hearing.echoCame) hearing.deadline = std::min(clock_.Now() + replyWait, limit);
    hearing.echoCame = true;
    return std::nullopt;
  }
  hearing.bad = hearing.bad || !frame.good || opensReply;
  hearing.replyBroken = hearing.replyBroken || (hearing.echoed && !frame.good);
  return std::nullopt;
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
