// SPDX-License-Identifier: GPL-3.0-or-later
// Passing every answered message on to the mirror.
#include "simulator/MirroredLink.h"

namespace zevo {

std::optional<Message> MirroredLink::Transact(const Message& request) {
  std::optional<Message> reply = Inner().Transact(request);
  if (!reply || reply->empty() || request.empty()) return reply;
  Message answered = request;
  if ((*reply)[0] != static_cast<std::uint8_t>(~request[0])) answered[0] ^= kToggleBit;
  mirror_.Transact(answered);
  return reply;
}

}  // namespace zevo
