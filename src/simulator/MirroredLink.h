// SPDX-License-Identifier: GPL-3.0-or-later
// A link to a brick elsewhere whose answered messages a virtual brick here takes too, so that the
// virtual brick holds and does what the brick at the other end should.
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "brick/ForwardingLink.h"

namespace zevo {

class MirroredLink : public ForwardingLink {
 public:
  MirroredLink(std::unique_ptr<Link> link, Link& mirror)
      : ForwardingLink(std::move(link)), mirror_(mirror) {}

  // The reply of the brick at the other end, but the mirror's memory map; a message it answered
  // goes to the mirror in the form it was answered in.
  std::optional<Message> Transact(const Message& request) override;

 private:
  Link& mirror_;
};

}  // namespace zevo
