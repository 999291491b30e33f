// SPDX-License-Identifier: GPL-3.0-or-later
// The link under the compiling control: send one message to the brick, receive its reply.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "brick/WireMessage.h"
#include "host/Phrase.h"

namespace zevo {

// Why the last message got no proper reply.
enum class LinkFault {
  None,
  NoTower,     // nothing came back, not even the tower's echo of the message
  NoBrick,     // the tower echoed the message, the brick did not answer
  BadReply,    // something came back, but never a whole reply that checked
  Flooded,     // the device sent without pause: no echo or reply could be told from its bytes
  DeviceGone,  // the tower's device went away: it was unplugged, or its file closed
};

class Link;

// A port's link as it is open now. Every binding of a port, and every device opened afresh on it,
// is a generation of its own: a channel over an earlier one is not taken for it, even where a new
// link happens to sit where a freed one was. A link that is never replaced is generation 0.
struct OpenedLink {
  OpenedLink(Link* opened = nullptr, std::uint64_t generationOf = 0)  // NOLINT: a plain link
      : link(opened), generation(generationOf) {}
  Link* link;
  std::uint64_t generation;
};

class Link {
 public:
  virtual ~Link() = default;
  // Sends request and returns the brick's reply; nullopt when none came. A link that sends a
  // message again may send it in its other form (kToggleBit flipped): the reply's opcode tells.
  virtual std::optional<Message> Transact(const Message& request) = 0;
  // What went wrong in the last Transact that returned nullopt.
  virtual LinkFault Fault() const { return LinkFault::NoBrick; }
  // What keeps the link's device from carrying messages, in words for the user; empty when
  // nothing is known to. Safe to ask from another thread while a Transact is under way.
  virtual Phrase Problem() const { return Phrase::Verbatim(""); }
  // How often the last Transact sent its message again.
  virtual int Retries() const { return 0; }
  // From another thread: the Transact under way gives up at once (a transfer cancelled while the
  // brick does not answer ends there instead of after every try).
  virtual void Interrupt() {}
  // The messages take the real time of a wire (a tower): a control with a link thread sends them
  // from there.
  virtual bool OnWire() const { return false; }
};

}  // namespace zevo
