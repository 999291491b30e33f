// SPDX-License-Identifier: GPL-3.0-or-later
// The device opened, its echo as the kind of tower says.
#include "device/TowerLink.h"

#include "device/DeviceTexts.h"

namespace zevo::device {

// Joins an opened device, a clock and the serial link into one Link. The link is built last, since
// it takes the other two and the echo that the opened device reports.
TowerLink::TowerLink(const std::string& path, LinkTiming timing)
    : device_(path), link_(device_, clock_, device_.Echo(), timing) {}

std::optional<Message> TowerLink::Noted(std::optional<Message> reply) {
  // Kept in an atomic so that Problem() need not ask the link; a reply clears it.
  fault_ = reply ? LinkFault::None : link_.Fault();
  return reply;
}

Phrase TowerLink::Problem() const {
  switch (fault_) {
    case LinkFault::Flooded:
      return kSendsWithoutPause;
    case LinkFault::DeviceGone:
      return DeviceGone(device_.Path());
    default:
      return Phrase::Verbatim("");
  }
}

std::unique_ptr<Link> OpenTowerLink(const std::string& path, Phrase& problem) {
  try {
    return std::make_unique<TowerLink>(path);
  } catch (const DeviceProblem& refused) {
    problem = refused.Text();
    return nullptr;
  }
}

}  // namespace zevo::device
