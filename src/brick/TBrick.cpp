// TBrick's operations, each through the control's one dispatch, and the events it relays.
#include "brick/TBrick.h"

#include <utility>

namespace zevo {
namespace {

template <typename Slot, typename... Parameters>
void Raise(const Slot& slot, TBrick& sender, Parameters&&... parameters) {
  if (slot) slot(sender, std::forward<Parameters>(parameters)...);
}

}  // namespace

using Int16 = TBrick::Int16;
using Int32 = TBrick::Int32;

TBrick::TBrick(BrickControl& control, const ControlData& storedData)
    : control_(control), storedData_(storedData) {
  control_.SetEventSink(&relay_);
}

TBrick::~TBrick() {
  control_.SetEventSink(nullptr);
}

Int16 TBrick::Invoke(DispId dispId, const std::vector<BrickArgument>& arguments) {
  return control_.Invoke(dispId, arguments);
}

Int16 TBrick::Issue(const BrickOperation& operation) {
  return Invoke(operation.dispId, operation.arguments);
}

void TBrick::SetComPortNo(Int16 port) {
  control_.SetProperty(PropertyId::ComPortNo, port);
}

Int16 TBrick::EndTask() {
  return Invoke(DispId::EndTask, {});
}
Int16 TBrick::StartTask(Int16 task) {
  return Invoke(DispId::StartTask, {task});
}
Int16 TBrick::StopTask(Int16 task) {
  return Invoke(DispId::StopTask, {task});
}
Int16 TBrick::HaltAll() {
  return Invoke(DispId::HaltAll, {});
}
Int16 TBrick::MotorsOn(const std::string& motorList) {
  return Invoke(DispId::MotorsOn, {motorList});
}
Int16 TBrick::MotorsOff(const std::string& motorList) {
  return Invoke(DispId::MotorsOff, {motorList});
}
Int16 TBrick::SetForward(const std::string& motorList) {
  return Invoke(DispId::SetForward, {motorList});
}
Int16 TBrick::SetReverse(const std::string& motorList) {
  return Invoke(DispId::SetReverse, {motorList});
}
Int16 TBrick::SetPower(const std::string& motorList, Int16 source, Int16 value) {
  return Invoke(DispId::SetPower, {motorList, source, value});
}
Int16 TBrick::OpenLink() {
  return Invoke(DispId::OpenLink, {});
}
Int16 TBrick::PlaySystemSound(Int16 sound) {
  return Invoke(DispId::PlaySystemSound, {sound});
}
Int16 TBrick::SetVariable(Int16 variable, Int16 source, Int16 value) {
  return Invoke(DispId::SetVariable, {variable, source, value});
}
Int16 TBrick::AddToVariable(Int16 variable, Int16 source, Int16 value) {
  return Invoke(DispId::AddToVariable, {variable, source, value});
}
Int16 TBrick::SubtractFromVariable(Int16 variable, Int16 source, Int16 value) {
  return Invoke(DispId::SubtractFromVariable, {variable, source, value});
}
Int16 TBrick::DivideVariable(Int16 variable, Int16 source, Int16 value) {
  return Invoke(DispId::DivideVariable, {variable, source, value});
}
Int16 TBrick::MultiplyVariable(Int16 variable, Int16 source, Int16 value) {
  return Invoke(DispId::MultiplyVariable, {variable, source, value});
}
Int16 TBrick::LinkConfirm() {
  return Invoke(DispId::LinkConfirm, {});
}
Int16 TBrick::BeginTask(Int16 task) {
  return Invoke(DispId::BeginTask, {task});
}
Int16 TBrick::BeginSubroutine(Int16 subroutine) {
  return Invoke(DispId::BeginSubroutine, {subroutine});
}
Int16 TBrick::EndSubroutine() {
  return Invoke(DispId::EndSubroutine, {});
}
Int16 TBrick::SetSensorType(Int16 sensor, Int16 type) {
  return Invoke(DispId::SetSensorType, {sensor, type});
}
Int16 TBrick::ClearSensorValue(Int16 sensor) {
  return Invoke(DispId::ClearSensorValue, {sensor});
}
Int16 TBrick::SelectProgram(Int16 slot) {
  return Invoke(DispId::SelectProgram, {slot});
}
Int16 TBrick::Else() {
  return Invoke(DispId::Else, {});
}
Int16 TBrick::EndIf() {
  return Invoke(DispId::EndIf, {});
}
Int16 TBrick::EndLoop() {
  return Invoke(DispId::EndLoop, {});
}
Int16 TBrick::EndWhile() {
  return Invoke(DispId::EndWhile, {});
}
Int16 TBrick::If(Int16 source1, Int16 value1, Int16 comparison, Int16 source2, Int16 value2) {
  return Invoke(DispId::If, {source1, value1, comparison, source2, value2});
}
Int16 TBrick::While(Int16 source1, Int16 value1, Int16 comparison, Int16 source2, Int16 value2) {
  return Invoke(DispId::While, {source1, value1, comparison, source2, value2});
}
Int16 TBrick::Wait(Int16 source, Int16 value) {
  return Invoke(DispId::Wait, {source, value});
}
Int16 TBrick::Loop(Int16 source, Int16 value) {
  return Invoke(DispId::Loop, {source, value});
}
Int16 TBrick::CallSubroutine(Int16 subroutine) {
  return Invoke(DispId::CallSubroutine, {subroutine});
}
Int16 TBrick::BrickAlive() {
  return Invoke(DispId::BrickAlive, {});
}
Int16 TBrick::LinkQuery() {
  return Invoke(DispId::LinkQuery, {});
}

void TBrick::EventRelay::OnInputChange(Int16 number, Int16 value) {
  Raise(owner_.OnInputChange, owner_, number, value);
}
void TBrick::EventRelay::OnVariableChange(Int16 number, Int16 value) {
  Raise(owner_.OnVariableChange, owner_, number, value);
}
void TBrick::EventRelay::OnRetransmitInfo(Int16 retransmitCount) {
  Raise(owner_.OnRetransmitInfo, owner_, retransmitCount);
}
void TBrick::EventRelay::OnDownloadDone(Int16 errorCode, Int16 downloadNo) {
  Raise(owner_.OnDownloadDone, owner_, errorCode, downloadNo);
}
void TBrick::EventRelay::OnDownloadTime(Int32 downloadTimeInMs) {
  Raise(owner_.OnDownloadTime, owner_, downloadTimeInMs);
}
void TBrick::EventRelay::OnAsyncronBrickError(Int16 number, std::string& description) {
  Raise(owner_.OnAsyncronBrickError, owner_, number, description);
}
void TBrick::EventRelay::OnDownloadSize(Int32 downloadSizeInBytes) {
  Raise(owner_.OnDownloadSize, owner_, downloadSizeInBytes);
}
void TBrick::EventRelay::OnDownloadTimeAndSize(Int32 timeInDeciSeconds, Int32 sizeInBytes) {
  Raise(owner_.OnDownloadTimeAndSize, owner_, timeInDeciSeconds, sizeInBytes);
}
void TBrick::EventRelay::OndownloadStatus(Int32 timeInMs, Int32 sizeInBytes, Int16 taskNo) {
  Raise(owner_.OndownloadStatus, owner_, timeInMs, sizeInBytes, taskNo);
}

}  // namespace zevo
