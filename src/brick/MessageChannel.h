// SPDX-License-Identifier: GPL-3.0-or-later
// Messages over one link with the toggle rule: two messages in a row with the same opcode go out
// in alternating forms, since the brick ignores an exact repeat.
#pragma once

#include <cstdint>
#include <optional>

#include "brick/Link.h"

namespace zevo {

class MessageChannel {
 public:
  enum class Outcome { Answered, NoTower, NoReply, BadReply, DeviceGone };
  struct Reply {
    Outcome outcome;
    Message payload;  // the reply's bytes after its opcode
    int retries = 0;  // how often the link sent the message again
  };

  explicit MessageChannel(OpenedLink opened)
      : link_(*opened.link), generation_(opened.generation) {}

  // message is given in its first form; its opcode is toggled when the rule asks for it.
  Reply Send(Message message);
  bool OnWire() const { return link_.OnWire(); }
  bool Over(const OpenedLink& opened) const {
    return &link_ == opened.link && generation_ == opened.generation;
  }
  // From another thread (Link::Interrupt).
  void Interrupt() { link_.Interrupt(); }

 private:
  Link& link_;
  std::uint64_t generation_;
  std::optional<std::uint8_t> lastSent_;
};

}  // namespace zevo
