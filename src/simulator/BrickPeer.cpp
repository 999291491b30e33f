// SPDX-License-Identifier: GPL-3.0-or-later
// The echo of each byte as it is sent on, then the reply to each whole message.
#include "simulator/BrickPeer.h"

#include "brick/MessageTable.h"
#include "simulator/VirtualBrickLink.h"

namespace zevo {

// Incoming bytes go one at a time through a frame reader that keeps its state between calls, so a
// message may arrive split over several of them. Each good frame goes to the virtual brick, whose
// reply, if any, is framed and queued behind the echo.
BrickPeer::BrickPeer(VirtualBrick& brick, bool echo, bool wireTime)
    : brick_(brick), echo_(echo), wireTime_(wireTime), reader_(RequestLength) {}

SimTime BrickPeer::TimeOf(std::size_t bytes) const {
  return wireTime_ ? BytesTime(bytes) : SimTime{0};
}

std::vector<BrickPeer::Outgoing> BrickPeer::Receive(std::span<const std::uint8_t> bytes) {
  std::vector<Outgoing> out;
  if (echo_ && !bytes.empty())
    out.push_back({TimeOf(bytes.size()), Bytes(bytes.begin(), bytes.end())});
  for (std::uint8_t byte : bytes) {
    const std::optional<FrameRead> frame = reader_.Feed(byte);
    if (!frame || !frame->good) continue;
    const std::optional<Message> reply = brick_.Receive(frame->message);
    if (watcher_) watcher_(frame->message, reply);
    if (!reply) continue;
    Bytes framed = EncodeFrame(*reply);
    // Braced initialisers are evaluated left to right, so the size is read before framed is moved
    // from.
    out.push_back({TimeOf(framed.size()), std::move(framed)});
  }
  return out;
}

}  // namespace zevo
