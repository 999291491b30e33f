// SPDX-License-Identifier: GPL-3.0-or-later
// The in-process link to a virtual brick. It takes the time a message and its reply would take on
// the serial link, so the brick runs on (its sounds play, its motors turn) while a transfer goes
// on; a watcher may see every message and reply.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "brick/Link.h"
#include "simulator/VirtualBrick.h"

namespace zevo {

// 2400 baud with 11 bits a byte (start, 8 data, parity, stop); every message is framed by a
// 3-byte header and a checksum, and every byte goes with its complement; the brick wants a pause
// after each reply.
inline constexpr int kLinkBaud = 2400;
inline constexpr int kLinkBitsPerByte = 11;
inline constexpr SimTime kLinkPauseAfterReply{30000};

// The time a message of size bytes takes on the wire, framed.
SimTime WireTime(std::size_t size);
// The time count bytes take on the wire as they stand.
SimTime BytesTime(std::size_t count);

class VirtualBrickLink : public Link {
 public:
  using Watcher = std::function<void(const Message& request, const std::optional<Message>& reply)>;

  explicit VirtualBrickLink(VirtualBrick& brick) : brick_(brick) {}

  std::optional<Message> Transact(const Message& request) override;
  void SetWatcher(Watcher watcher) { watcher_ = std::move(watcher); }

 private:
  VirtualBrick& brick_;
  Watcher watcher_;
};

}  // namespace zevo
