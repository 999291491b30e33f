// SPDX-License-Identifier: GPL-3.0-or-later
// The brick's end of the serial link: the bytes that reach the tower read as frames, each message
// answered by the virtual brick, and the tower's echo of what it sends. Any program that speaks
// the brick's serial protocol can talk to it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "brick/Frame.h"
#include "simulator/VirtualBrick.h"

namespace zevo {

class BrickPeer {
 public:
  // Bytes to send back, each after the one before has gone and delay has passed.
  struct Outgoing {
    SimTime delay;
    Bytes bytes;
  };
  using Watcher = std::function<void(const Message& request, const std::optional<Message>& reply)>;

  // echo: the tower's echo of every byte it receives; wireTime: the time bytes take at 2400 baud,
  // or none at all.
  BrickPeer(VirtualBrick& brick, bool echo, bool wireTime);

  // The brick has run up to the moment the bytes came; what it and the tower send back.
  std::vector<Outgoing> Receive(std::span<const std::uint8_t> bytes);
  void SetWatcher(Watcher watcher) { watcher_ = std::move(watcher); }

 private:
  SimTime TimeOf(std::size_t bytes) const;

  VirtualBrick& brick_;
  bool echo_;
  bool wireTime_;
  FrameReader reader_;
  Watcher watcher_;
};

}  // namespace zevo
