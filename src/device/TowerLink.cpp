// SPDX-License-Identifier: GPL-3.0-or-later
// The device opened, its echo as the kind of tower says.
#include "device/TowerLink.h"

#include "device/DeviceTexts.h"

namespace zevo::device {

TowerLink::TowerLink(const std::string& path, LinkTiming timing)
    : device_(path), link_(device_, clock_, device_.Echo(), timing) {}

std::optional<Message> TowerLink::Noted(std::optional<Message> reply) {
  flooded_ = !reply && link_.Fault() == LinkFault::Flooded;
  return reply;
}

std::string TowerLink::Problem() const {
  return flooded_ ? kSendsWithoutPause : std::string{};
}

std::unique_ptr<Link> OpenTowerLink(const std::string& path, std::string& problem) {
  try {
    return std::make_unique<TowerLink>(path);
  } catch (const DeviceProblem& refused) {
    problem = refused.what();
    return nullptr;
  }
}

}  // namespace zevo::device
