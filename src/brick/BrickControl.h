// SPDX-License-Identifier: GPL-3.0-or-later
// The brick control behind TBrick: one dispatch by DispID, a property write, and events.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "brick/BrickVersions.h"
#include "brick/MemoryMap.h"
#include "brick/OperationTable.h"

namespace zevo {

// The events the control raises, of the nine in its description (BrickEventTable). A control
// delivers them through the host's loop (HostLoop), never from inside the call that caused them.
class BrickEvents {
 public:
  virtual ~BrickEvents() = default;
  virtual void OnRetransmitInfo(std::int16_t retransmitCount) = 0;
  virtual void OnDownloadDone(std::int16_t errorCode, std::int16_t downloadNo) = 0;
};

class BrickControl {
 public:
  virtual ~BrickControl() = default;
  // Carries out one operation of the table with its arguments in table order and returns its
  // 16-bit result. A call that the control refuses outright throws ActionError with its text.
  virtual std::int16_t Invoke(DispId dispId, const std::vector<BrickArgument>& arguments) = 0;
  // A property write; throws ActionError when refused.
  virtual void SetProperty(PropertyId property, std::int16_t value) = 0;
  // Where the control delivers its events; nullptr detaches.
  virtual void SetEventSink(BrickEvents* events) = 0;
  // Messages issued earlier are still on their way to the brick (a control that sends from a
  // thread of its own); a new transfer then waits until they have gone.
  virtual bool Busy() const { return false; }
  // What the brick tells of itself, asked after everything issued before; nullopt when the
  // control cannot ask a brick (it has none behind it) or the brick did not answer.
  virtual std::optional<BrickVersions> Versions() { return std::nullopt; }
  virtual std::optional<MemoryMap> ReadMemoryMap() { return std::nullopt; }
};

}  // namespace zevo
