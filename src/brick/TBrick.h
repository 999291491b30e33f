// SPDX-License-Identifier: GPL-3.0-or-later
// TBrick: the program's wrapper of the brick control. Every operation is a method under its own
// name, and every one goes through the control's single dispatch by DispID.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "brick/BrickControl.h"
#include "brick/BrickOperation.h"
#include "brick/ControlData.h"

namespace zevo {

class TBrick {
 public:
  using Int16 = std::int16_t;

  // Attaches itself as the control's event sink for its whole life; storedData is the persisted
  // state the control was created with.
  explicit TBrick(BrickControl& control, const ControlData& storedData = ControlData::Brick1());
  ~TBrick();
  TBrick(const TBrick&) = delete;
  TBrick& operator=(const TBrick&) = delete;

  // The one dispatch: arguments in table order, the 16-bit result unchanged. A call that the
  // control refuses throws ActionError with the control's text.
  Int16 Invoke(DispId dispId, const std::vector<BrickArgument>& arguments);
  Int16 Issue(const BrickOperation& operation);

  // The property write of ComPortNo (DispID 1); LinkType and BrickKind are never written.
  void SetComPortNo(Int16 port);
  // The port last written: after brick discovery, the one the brick answered on.
  Int16 ComPortNo() const { return port_; }

  const ControlData& StoredData() const { return storedData_; }
  // The control still sends what was issued earlier (BrickControl::Busy).
  bool Busy() const { return control_.Busy(); }
  // What the brick tells of itself, outside the control's operations (BrickControl::Versions).
  std::optional<BrickVersions> Versions() { return control_.Versions(); }
  std::optional<MemoryMap> ReadMemoryMap() { return control_.ReadMemoryMap(); }

  Int16 EndTask();
  Int16 StartTask(Int16 task);
  Int16 StopTask(Int16 task);
  Int16 HaltAll();
  Int16 MotorsOn(const std::string& motorList);
  Int16 MotorsOff(const std::string& motorList);
  Int16 SetForward(const std::string& motorList);
  Int16 SetReverse(const std::string& motorList);
  Int16 SetPower(const std::string& motorList, Int16 source, Int16 value);
  Int16 OpenLink();
  Int16 PlaySystemSound(Int16 sound);
  Int16 SetVariable(Int16 variable, Int16 source, Int16 value);
  Int16 AddToVariable(Int16 variable, Int16 source, Int16 value);
  Int16 SubtractFromVariable(Int16 variable, Int16 source, Int16 value);
  Int16 DivideVariable(Int16 variable, Int16 source, Int16 value);
  Int16 MultiplyVariable(Int16 variable, Int16 source, Int16 value);
  Int16 LinkConfirm();
  Int16 BeginTask(Int16 task);
  Int16 BeginSubroutine(Int16 subroutine);
  Int16 EndSubroutine();
  Int16 SetSensorType(Int16 sensor, Int16 type);
  Int16 ClearSensorValue(Int16 sensor);
  Int16 SelectProgram(Int16 slot);
  Int16 Else();
  Int16 EndIf();
  Int16 EndLoop();
  Int16 EndWhile();
  Int16 If(Int16 source1, Int16 value1, Int16 comparison, Int16 source2, Int16 value2);
  Int16 While(Int16 source1, Int16 value1, Int16 comparison, Int16 source2, Int16 value2);
  Int16 Wait(Int16 source, Int16 value);
  Int16 Loop(Int16 source, Int16 value);
  Int16 CallSubroutine(Int16 subroutine);
  Int16 BrickAlive();
  Int16 LinkQuery();

  // The slots of the events the control raises (of the nine in BrickEventTable); an empty slot
  // ignores its event. Sender is this TBrick.
  std::function<void(TBrick& sender, Int16 retransmitCount)> OnRetransmitInfo;
  std::function<void(TBrick& sender, Int16 errorCode, Int16 downloadNo)> OnDownloadDone;

 private:
  // Hands the control's events to the slots above.
  class EventRelay : public BrickEvents {
   public:
    explicit EventRelay(TBrick& owner) : owner_(owner) {}
    void OnRetransmitInfo(Int16 retransmitCount) override;
    void OnDownloadDone(Int16 errorCode, Int16 downloadNo) override;

   private:
    TBrick& owner_;
  };

  BrickControl& control_;
  ControlData storedData_;
  Int16 port_ = 1;
  EventRelay relay_{*this};
};

}  // namespace zevo
