// The link under the compiling control: send one message to the brick, receive its reply.
#pragma once

#include <optional>

#include "brick/BrickMessage.h"

namespace zevo {

class Link {
 public:
  virtual ~Link() = default;
  // Sends request as it stands and returns the brick's reply; nullopt when none came.
  virtual std::optional<Message> Transact(const Message& request) = 0;
};

}  // namespace zevo
