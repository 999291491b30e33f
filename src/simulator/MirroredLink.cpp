// SPDX-License-Identifier: GPL-3.0-or-later
// Passing every answered message on to the mirror.
#include "simulator/MirroredLink.h"

namespace zevo {

std::optional<Message> MirroredLink::Transact(const Message& request) {
  std::optional<Message> reply = Inner().Transact(request);
  if (!reply || reply->empty() || request.empty()) return reply;
  Message answered = request;
  if ((*reply)[0] != static_cast<std::uint8_t>(~request[0])) answered[0] ^= kToggleBit;
  std::optional<Message> mirrored = mirror_.Transact(answered);
  // What the brick holds is told by the mirror: a part that only the other end holds is then sent
  // again, to both, and the mirror goes on holding what the other end does.
  if (BaseOpcode(request[0]) == static_cast<std::uint8_t>(MessageCode::MemoryMap)) return mirrored;
  return reply;
}

}  // namespace zevo
