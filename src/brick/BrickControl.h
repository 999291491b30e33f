// The brick control behind TBrick: one dispatch by DispID, a property write, and events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "brick/OperationTable.h"

namespace zevo {

// The nine events of the control. A control delivers them through the host's loop (HostLoop),
// never from inside the call that caused them.
class BrickEvents {
 public:
  virtual ~BrickEvents() = default;
  virtual void OnInputChange(std::int16_t number, std::int16_t value) = 0;
  virtual void OnVariableChange(std::int16_t number, std::int16_t value) = 0;
  virtual void OnRetransmitInfo(std::int16_t retransmitCount) = 0;
  virtual void OnDownloadDone(std::int16_t errorCode, std::int16_t downloadNo) = 0;
  virtual void OnDownloadTime(std::int32_t downloadTimeInMs) = 0;
  virtual void OnAsyncronBrickError(std::int16_t number, std::string& description) = 0;
  virtual void OnDownloadSize(std::int32_t downloadSizeInBytes) = 0;
  virtual void OnDownloadTimeAndSize(std::int32_t timeInDeciSeconds, std::int32_t sizeInBytes) = 0;
  virtual void OndownloadStatus(std::int32_t timeInMs, std::int32_t sizeInBytes,
                                std::int16_t taskNo) = 0;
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
};

}  // namespace zevo
