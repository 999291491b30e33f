// The message reaches the brick when it has been sent; the reply takes its own time back.
#include "simulator/VirtualBrickLink.h"

namespace zevo {

SimTime WireTime(std::size_t size) {
  const std::size_t framed = 3 + 2 * size + 2;
  return SimTime{static_cast<SimTime::rep>(framed * kLinkBitsPerByte * 1000000 / kLinkBaud)};
}

std::optional<Message> VirtualBrickLink::Transact(const Message& request) {
  brick_.Advance(WireTime(request.size()));
  std::optional<Message> reply = brick_.Receive(request);
  brick_.Advance((reply ? WireTime(reply->size()) : SimTime{0}) + kLinkPauseAfterReply);
  if (watcher_) watcher_(request, reply);
  return reply;
}

}  // namespace zevo
