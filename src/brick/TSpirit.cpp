// TSpirit's operations, each through the control's one dispatch, and the events it relays.
#include "brick/TSpirit.h"

#include <utility>

namespace zevo {
namespace {

// Passes brick operations to a control and hands the control's events back to the program. Each
// operation method packs its arguments, in the order of its parameters, into a list and sends it
// through Invoke with its own DispId; the control's Int16 answer comes back unchanged. Events take
// the opposite path: the control calls the EventRelay registered by the constructor, which hands
// the event through Raise to the owner's slot of the same name. The destructor calls the control
// once more, so the control must still be alive then.
template <typename Slot, typename... Parameters>
void Raise(const Slot& slot, TSpirit& sender, Parameters&&... parameters) {
  // A slot that tests false drops its event. Forwarding keeps a reference a reference, so a slot
  // that takes the error description by reference works on the control's own string.
  if (slot) slot(sender, std::forward<Parameters>(parameters)...);
}

}  // namespace

using Int16 = TSpirit::Int16;
using Int32 = TSpirit::Int32;

TSpirit::TSpirit(SpiritControl& control, const ControlData& storedData)
    : control_(control), storedData_(storedData) {
  // The sink is the address of a member, so it holds only while this object stays where it is.
  control_.SetEventSink(&relay_);
}

TSpirit::~TSpirit() {
  // Without this the control would keep a pointer into a destroyed object and its next event would
  // go through it.
  control_.SetEventSink(nullptr);
}

Int16 TSpirit::Invoke(DispId dispId, const std::vector<BrickArgument>& arguments) {
  return control_.Invoke(dispId, arguments);
}

// Takes an operation whose id and arguments were put together elsewhere, so that it goes the same
// way as the named methods.
Int16 TSpirit::Issue(const BrickOperation& operation) {
  return Invoke(operation.dispId, operation.arguments);
}

// This sets a property instead of dispatching an operation, so there is no result to hand back.
void TSpirit::SetComPortNo(Int16 port) {
  control_.SetProperty(PropertyId::ComPortNo, port);
}

Int16 TSpirit::EndTask() {
  return Invoke(DispId::EndTask, {});
}
Int16 TSpirit::StartTask(Int16 task) {
  return Invoke(DispId::StartTask, {task});
}
Int16 TSpirit::StopTask(Int16 task) {
  return Invoke(DispId::StopTask, {task});
}
Int16 TSpirit::HaltAll() {
  return Invoke(DispId::HaltAll, {});
}
Int16 TSpirit::MotorsOn(const std::string& motorList) {
  return Invoke(DispId::MotorsOn, {motorList});
}
Int16 TSpirit::MotorsOff(const std::string& motorList) {
  return Invoke(DispId::MotorsOff, {motorList});
}
Int16 TSpirit::SetForward(const std::string& motorList) {
  return Invoke(DispId::SetForward, {motorList});
}
Int16 TSpirit::SetReverse(const std::string& motorList) {
  return Invoke(DispId::SetReverse, {motorList});
}
// Text and numbers share one list: SetPower("02", 2, 7) sends {"02", 2, 7}.
Int16 TSpirit::SetPower(const std::string& motorList, Int16 source, Int16 value) {
  return Invoke(DispId::SetPower, {motorList, source, value});
}
Int16 TSpirit::OpenLink() {
  return Invoke(DispId::OpenLink, {});
}
Int16 TSpirit::PlaySystemSound(Int16 sound) {
  return Invoke(DispId::PlaySystemSound, {sound});
}
// The variable comes first, then source and value, as in the four arithmetic operations below.
Int16 TSpirit::SetVariable(Int16 variable, Int16 source, Int16 value) {
  return Invoke(DispId::SetVariable, {variable, source, value});
}
Int16 TSpirit::AddToVariable(Int16 variable, Int16 source, Int16 value) {
  return Invoke(DispId::AddToVariable, {variable, source, value});
}
Int16 TSpirit::SubtractFromVariable(Int16 variable, Int16 source, Int16 value) {
  return Invoke(DispId::SubtractFromVariable, {variable, source, value});
}
Int16 TSpirit::DivideVariable(Int16 variable, Int16 source, Int16 value) {
  return Invoke(DispId::DivideVariable, {variable, source, value});
}
Int16 TSpirit::MultiplyVariable(Int16 variable, Int16 source, Int16 value) {
  return Invoke(DispId::MultiplyVariable, {variable, source, value});
}
Int16 TSpirit::LinkConfirm() {
  return Invoke(DispId::LinkConfirm, {});
}
// Differs from StartTask in nothing but the dispatch id, so the compiler cannot notice one used
// for the other.
Int16 TSpirit::BeginTask(Int16 task) {
  return Invoke(DispId::BeginTask, {task});
}
Int16 TSpirit::BeginSubroutine(Int16 subroutine) {
  return Invoke(DispId::BeginSubroutine, {subroutine});
}
Int16 TSpirit::EndSubroutine() {
  return Invoke(DispId::EndSubroutine, {});
}
Int16 TSpirit::SetSensorType(Int16 sensor, Int16 type) {
  return Invoke(DispId::SetSensorType, {sensor, type});
}
Int16 TSpirit::ClearSensorValue(Int16 sensor) {
  return Invoke(DispId::ClearSensorValue, {sensor});
}
Int16 TSpirit::SelectProgram(Int16 slot) {
  return Invoke(DispId::SelectProgram, {slot});
}
// Nesting is not checked here: block operations go out in the order they are called.
Int16 TSpirit::Else() {
  return Invoke(DispId::Else, {});
}
Int16 TSpirit::EndIf() {
  return Invoke(DispId::EndIf, {});
}
Int16 TSpirit::EndLoop() {
  return Invoke(DispId::EndLoop, {});
}
Int16 TSpirit::EndWhile() {
  return Invoke(DispId::EndWhile, {});
}
// The left side, the comparison, then the right side. All five are Int16, so swapped arguments
// still compile.
Int16 TSpirit::If(Int16 source1, Int16 value1, Int16 comparison, Int16 source2, Int16 value2) {
  return Invoke(DispId::If, {source1, value1, comparison, source2, value2});
}
Int16 TSpirit::While(Int16 source1, Int16 value1, Int16 comparison, Int16 source2, Int16 value2) {
  return Invoke(DispId::While, {source1, value1, comparison, source2, value2});
}
Int16 TSpirit::Wait(Int16 source, Int16 value) {
  return Invoke(DispId::Wait, {source, value});
}
Int16 TSpirit::Loop(Int16 source, Int16 value) {
  return Invoke(DispId::Loop, {source, value});
}
Int16 TSpirit::CallSubroutine(Int16 subroutine) {
  return Invoke(DispId::CallSubroutine, {subroutine});
}
Int16 TSpirit::BrickAlive() {
  return Invoke(DispId::BrickAlive, {});
}
Int16 TSpirit::LinkQuery() {
  return Invoke(DispId::LinkQuery, {});
}

void TSpirit::EventRelay::OnInputChange(Int16 number, Int16 value) {
  Raise(owner_.OnInputChange, owner_, number, value);
}
void TSpirit::EventRelay::OnVariableChange(Int16 number, Int16 value) {
  Raise(owner_.OnVariableChange, owner_, number, value);
}
void TSpirit::EventRelay::OnRetransmitInfo(Int16 retransmitCount) {
  Raise(owner_.OnRetransmitInfo, owner_, retransmitCount);
}
void TSpirit::EventRelay::OnDownloadDone(Int16 errorCode, Int16 downloadNo) {
  Raise(owner_.OnDownloadDone, owner_, errorCode, downloadNo);
}
void TSpirit::EventRelay::OnDownloadTime(Int32 downloadTimeInMs) {
  Raise(owner_.OnDownloadTime, owner_, downloadTimeInMs);
}
void TSpirit::EventRelay::OnAsyncronBrickError(Int16 number, std::string& description) {
  Raise(owner_.OnAsyncronBrickError, owner_, number, description);
}
void TSpirit::EventRelay::OnDownloadSize(Int32 downloadSizeInBytes) {
  Raise(owner_.OnDownloadSize, owner_, downloadSizeInBytes);
}
// By the parameter names this time is in tenths of a second and OndownloadStatus has milliseconds:
// 1.5 s is 15 here and 1500 there. Neither relay converts.
void TSpirit::EventRelay::OnDownloadTimeAndSize(Int32 timeInDeciSeconds, Int32 sizeInBytes) {
  Raise(owner_.OnDownloadTimeAndSize, owner_, timeInDeciSeconds, sizeInBytes);
}
void TSpirit::EventRelay::OndownloadStatus(Int32 timeInMs, Int32 sizeInBytes, Int16 taskNo) {
  Raise(owner_.OndownloadStatus, owner_, timeInMs, sizeInBytes, taskNo);
}

}  // namespace zevo
