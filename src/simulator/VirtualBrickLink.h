// The in-process link to a virtual brick, with an optional watcher of every message and reply.
#pragma once

#include <functional>
#include <optional>

#include "brick/Link.h"
#include "simulator/VirtualBrick.h"

namespace zevo {

class VirtualBrickLink : public Link {
 public:
  using Watcher = std::function<void(const Message& request, const std::optional<Message>& reply)>;

  explicit VirtualBrickLink(VirtualBrick& brick) : brick_(brick) {}

  std::optional<Message> Transact(const Message& request) override {
    std::optional<Message> reply = brick_.Receive(request);
    if (watcher_) watcher_(request, reply);
    return reply;
  }

  void SetWatcher(Watcher watcher) { watcher_ = std::move(watcher); }

 private:
  VirtualBrick& brick_;
  Watcher watcher_;
};

}  // namespace zevo
