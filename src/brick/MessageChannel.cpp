// SPDX-License-Identifier: GPL-3.0-or-later
// The toggle rule and the check of the reply's opcode.
#include "brick/MessageChannel.h"

namespace zevo {

MessageChannel::Reply MessageChannel::Send(Message message) {
  if (lastSent_ && BaseOpcode(*lastSent_) == BaseOpcode(message[0])) {
    message[0] = static_cast<std::uint8_t>(*lastSent_ ^ kToggleBit);
  }
  lastSent_ = message[0];
  const std::optional<Message> reply = link_.Transact(message);
  const int retries = link_.Retries();
  if (!reply || reply->empty()) {
    const LinkFault fault = link_.Fault();
    if (fault == LinkFault::BadReply) return {Outcome::BadReply, {}, retries};
    if (fault == LinkFault::DeviceGone) return {Outcome::DeviceGone, {}, retries};
    return {fault == LinkFault::NoTower ? Outcome::NoTower : Outcome::NoReply, {}, retries};
  }
  // A link that sent the message again may have got it through in its other form; the next
  // message of this opcode must then differ from that one.
  const std::uint8_t answeredForm = ReplyOpcode((*reply)[0]);
  if (BaseOpcode(answeredForm) != BaseOpcode(message[0])) return {Outcome::BadReply, {}, retries};
  lastSent_ = answeredForm;
  return {Outcome::Answered, Message(reply->begin() + 1, reply->end()), retries};
}

}  // namespace zevo
