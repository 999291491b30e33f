// The toggle rule and the check of the reply's opcode.
#include "brick/MessageChannel.h"

namespace zevo {

MessageChannel::Reply MessageChannel::Send(Message message) {
  if (lastSent_ && BaseOpcode(*lastSent_) == BaseOpcode(message[0])) {
    message[0] = static_cast<std::uint8_t>(*lastSent_ ^ kToggleBit);
  }
  lastSent_ = message[0];
  const std::optional<Message> reply = link_.Transact(message);
  if (!reply || reply->empty()) return {Outcome::NoReply, {}};
  if ((*reply)[0] != ReplyOpcode(message[0])) return {Outcome::BadReply, {}};
  return {Outcome::Answered, Message(reply->begin() + 1, reply->end())};
}

}  // namespace zevo
