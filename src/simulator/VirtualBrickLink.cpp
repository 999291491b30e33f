// SPDX-License-Identifier: GPL-3.0-or-later
// The message reaches the brick when it has been sent; the reply takes its own time back.
#include "simulator/VirtualBrickLink.h"

#include "brick/Frame.h"

namespace zevo {

SimTime WireTime(std::size_t size) {
  return BytesTime(FramedSize(size));
}

SimTime BytesTime(std::size_t count) {
  return SimTime{static_cast<SimTime::rep>(count * kLinkBitsPerByte * 1000000 / kLinkBaud)};
}

std::optional<Message> VirtualBrickLink::Transact(const Message& request) {
  brick_.Advance(WireTime(request.size()));
  std::optional<Message> reply = brick_.Receive(request);
  brick_.Advance((reply ? WireTime(reply->size()) : SimTime{0}) + kLinkPauseAfterReply);
  if (watcher_) watcher_(request, reply);
  return reply;
}

}  // namespace zevo
