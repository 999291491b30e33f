// SPDX-License-Identifier: GPL-3.0-or-later
// TBrick's operations, each built as data and issued through the control's one dispatch, and
// the events it relays.
#include "brick/TBrick.h"

#include <utility>

#include "brick/OperationBuilders.h"

namespace zevo {
namespace {

// Turns each named brick operation into a DispID with its arguments and hands it to the control,
// whose 16-bit result comes back unchanged. A named method gets a BrickOperation from the op
// builders, Issue takes it apart and Invoke makes the call, so the arguments are passed on here
// without a check. Events run the other way: the control calls the relay, which passes them
// through Raise to the owner's slots. The relay stays attached from construction to destruction,
// so the control must outlive the TBrick.
template <typename Slot, typename... Parameters>
void Raise(const Slot& slot, TBrick& sender, Parameters&&... parameters) {
  if (slot) slot(sender, std::forward<Parameters>(parameters)...);
}

}  // namespace

using Int16 = TBrick::Int16;

// The body runs after every member is built, so relay_ is complete before the control learns its
// address.
TBrick::TBrick(BrickControl& control, const ControlData& storedData)
    : control_(control), storedData_(storedData) {
  control_.SetEventSink(&relay_);
}

// The sink is cleared in the body because members are destroyed only after it; the control thus
// lets go of relay_ while relay_ still exists.
TBrick::~TBrick() {
  control_.SetEventSink(nullptr);
}

Int16 TBrick::Invoke(DispId dispId, const std::vector<BrickArgument>& arguments) {
  return control_.Invoke(dispId, arguments);
}

Int16 TBrick::Issue(const BrickOperation& operation) {
  return Invoke(operation.dispId, operation.arguments);
}

// port_ is set before the property write, so code that runs within that write already reads the
// new number from ComPortNo().
void TBrick::SetComPortNo(Int16 port) {
  port_ = port;
  control_.SetProperty(PropertyId::ComPortNo, port);
}

Int16 TBrick::EndTask() {
  return Issue(op::EndTask());
}
Int16 TBrick::StartTask(Int16 task) {
  return Issue(op::StartTask(task));
}
Int16 TBrick::StopTask(Int16 task) {
  return Issue(op::StopTask(task));
}
Int16 TBrick::HaltAll() {
  return Issue(op::HaltAll());
}
Int16 TBrick::MotorsOn(const std::string& motorList) {
  return Issue(op::MotorsOn(motorList));
}
Int16 TBrick::MotorsOff(const std::string& motorList) {
  return Issue(op::MotorsOff(motorList));
}
Int16 TBrick::SetForward(const std::string& motorList) {
  return Issue(op::SetForward(motorList));
}
Int16 TBrick::SetReverse(const std::string& motorList) {
  return Issue(op::SetReverse(motorList));
}
// Source and value together make one operand: a source of 2 and a value of 7 reach the builder as
// {2, 7}. Both are plain 16-bit numbers, so swapping them still compiles.
Int16 TBrick::SetPower(const std::string& motorList, Int16 source, Int16 value) {
  return Issue(op::SetPower(motorList, {source, value}));
}
Int16 TBrick::OpenLink() {
  return Issue(op::OpenLink());
}
Int16 TBrick::PlaySystemSound(Int16 sound) {
  return Issue(op::PlaySystemSound(sound));
}
Int16 TBrick::SetVariable(Int16 variable, Int16 source, Int16 value) {
  return Issue(op::SetVariable(variable, {source, value}));
}
Int16 TBrick::AddToVariable(Int16 variable, Int16 source, Int16 value) {
  return Issue(op::AddToVariable(variable, {source, value}));
}
Int16 TBrick::SubtractFromVariable(Int16 variable, Int16 source, Int16 value) {
  return Issue(op::SubtractFromVariable(variable, {source, value}));
}
Int16 TBrick::DivideVariable(Int16 variable, Int16 source, Int16 value) {
  return Issue(op::DivideVariable(variable, {source, value}));
}
Int16 TBrick::MultiplyVariable(Int16 variable, Int16 source, Int16 value) {
  return Issue(op::MultiplyVariable(variable, {source, value}));
}
Int16 TBrick::LinkConfirm() {
  return Issue(op::LinkConfirm());
}
Int16 TBrick::BeginTask(Int16 task) {
  return Issue(op::BeginTask(task));
}
Int16 TBrick::BeginSubroutine(Int16 subroutine) {
  return Issue(op::BeginSubroutine(subroutine));
}
Int16 TBrick::EndSubroutine() {
  return Issue(op::EndSubroutine());
}
Int16 TBrick::SetSensorType(Int16 sensor, Int16 type) {
  return Issue(op::SetSensorType(sensor, type));
}
Int16 TBrick::ClearSensorValue(Int16 sensor) {
  return Issue(op::ClearSensorValue(sensor));
}
Int16 TBrick::SelectProgram(Int16 slot) {
  return Issue(op::SelectProgram(slot));
}
Int16 TBrick::Else() {
  return Issue(op::Else());
}
Int16 TBrick::EndIf() {
  return Issue(op::EndIf());
}
Int16 TBrick::EndLoop() {
  return Issue(op::EndLoop());
}
Int16 TBrick::EndWhile() {
  return Issue(op::EndWhile());
}
// Regroups five flat numbers as operand, comparison, operand: If(0, 3, 2, 2, 10) builds {{0, 3},
// 2, {2, 10}}. The comparison stands in the middle, as in the parameter list.
Int16 TBrick::If(Int16 source1, Int16 value1, Int16 comparison, Int16 source2, Int16 value2) {
  return Issue(op::If({{source1, value1}, comparison, {source2, value2}}));
}
Int16 TBrick::While(Int16 source1, Int16 value1, Int16 comparison, Int16 source2, Int16 value2) {
  return Issue(op::While({{source1, value1}, comparison, {source2, value2}}));
}
Int16 TBrick::Wait(Int16 source, Int16 value) {
  return Issue(op::Wait({source, value}));
}
Int16 TBrick::Loop(Int16 source, Int16 value) {
  return Issue(op::Loop({source, value}));
}
Int16 TBrick::CallSubroutine(Int16 subroutine) {
  return Issue(op::CallSubroutine(subroutine));
}
Int16 TBrick::BrickAlive() {
  return Issue(op::BrickAlive());
}
Int16 TBrick::LinkQuery() {
  return Issue(op::LinkQuery());
}

// Runs inside the control's call to its sink: the control waits until the slot returns, and an
// exception from the slot goes back into the control.
void TBrick::EventRelay::OnRetransmitInfo(Int16 retransmitCount) {
  Raise(owner_.OnRetransmitInfo, owner_, retransmitCount);
}
void TBrick::EventRelay::OnDownloadDone(Int16 errorCode, Int16 downloadNo) {
  Raise(owner_.OnDownloadDone, owner_, errorCode, downloadNo);
}

}  // namespace zevo
