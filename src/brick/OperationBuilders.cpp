// SPDX-License-Identifier: GPL-3.0-or-later
// The operations as data: each DispID with its arguments in table order.
#include "brick/OperationBuilders.h"

namespace zevo::op {
namespace {

// Builds operations as plain data: a DispId and the arguments that go with it, with nothing sent
// or carried out here. The public functions pick the DispId, and most leave the argument layout to
// a few shared helpers, one for each shape of argument list. No builder checks its values, so a
// number out of range or an odd motor list goes into the operation unchanged. The order of the
// arguments is all that tells them apart later, so it must not change.
BrickOperation Bare(DispId dispId) {
  return {dispId};
}
BrickOperation WithNumber(DispId dispId, std::int16_t number) {
  return {dispId, {number}};
}
// The motor list stays one text argument and is not split into motors.
BrickOperation WithMotors(DispId dispId, const std::string& motorList) {
  return {dispId, {motorList}};
}
// An operand takes up two arguments, the source first: a constant 100 becomes 2, 100.
BrickOperation WithOperand(DispId dispId, Operand operand) {
  return {dispId, {operand.source, operand.value}};
}
// The target variable comes first as a bare number without a source. Setting variable 3 to the
// constant 10 gives 3, 2, 10.
BrickOperation OnVariable(DispId dispId, std::int16_t variable, Operand operand) {
  return {dispId, {variable, operand.source, operand.value}};
}
// Flattens a test into five arguments with the comparison in the middle. Variable 0 greater than
// the constant 5 becomes 0, 0, 0, 2, 5: source and value, the comparison, then source and value
// again.
BrickOperation Tested(DispId dispId, Condition condition) {
  return {dispId,
          {condition.first.source, condition.first.value, condition.comparison,
           condition.second.source, condition.second.value}};
}

}  // namespace

// Names no task: the number is given to BeginTask only.
BrickOperation EndTask() {
  return Bare(DispId::EndTask);
}
BrickOperation StartTask(std::int16_t task) {
  return WithNumber(DispId::StartTask, task);
}
BrickOperation StopTask(std::int16_t task) {
  return WithNumber(DispId::StopTask, task);
}
BrickOperation HaltAll() {
  return Bare(DispId::HaltAll);
}
BrickOperation MotorsOn(const std::string& motorList) {
  return WithMotors(DispId::MotorsOn, motorList);
}
BrickOperation MotorsOff(const std::string& motorList) {
  return WithMotors(DispId::MotorsOff, motorList);
}
BrickOperation SetForward(const std::string& motorList) {
  return WithMotors(DispId::SetForward, motorList);
}
BrickOperation SetReverse(const std::string& motorList) {
  return WithMotors(DispId::SetReverse, motorList);
}
// The one builder that mixes a text with an operand, so it lays out its three arguments itself.
// Power 7 as a constant adds 2, 7 after the motor list.
BrickOperation SetPower(const std::string& motorList, Operand power) {
  return {DispId::SetPower, {motorList, power.source, power.value}};
}
BrickOperation OpenLink() {
  return Bare(DispId::OpenLink);
}
BrickOperation PlaySystemSound(std::int16_t sound) {
  return WithNumber(DispId::PlaySystemSound, sound);
}
// The five builders for variables share one layout and differ only in their DispId, so the operand
// may be any source, another variable included.
BrickOperation SetVariable(std::int16_t variable, Operand operand) {
  return OnVariable(DispId::SetVariable, variable, operand);
}
BrickOperation AddToVariable(std::int16_t variable, Operand operand) {
  return OnVariable(DispId::AddToVariable, variable, operand);
}
BrickOperation SubtractFromVariable(std::int16_t variable, Operand operand) {
  return OnVariable(DispId::SubtractFromVariable, variable, operand);
}
BrickOperation DivideVariable(std::int16_t variable, Operand operand) {
  return OnVariable(DispId::DivideVariable, variable, operand);
}
BrickOperation MultiplyVariable(std::int16_t variable, Operand operand) {
  return OnVariable(DispId::MultiplyVariable, variable, operand);
}
BrickOperation LinkConfirm() {
  return Bare(DispId::LinkConfirm);
}
BrickOperation BeginTask(std::int16_t task) {
  return WithNumber(DispId::BeginTask, task);
}
BrickOperation BeginSubroutine(std::int16_t subroutine) {
  return WithNumber(DispId::BeginSubroutine, subroutine);
}
BrickOperation EndSubroutine() {
  return Bare(DispId::EndSubroutine);
}
// Both arguments are plain numbers of the same type, so swapping them would still compile; the
// sensor comes first.
BrickOperation SetSensorType(std::int16_t sensor, std::int16_t type) {
  return {DispId::SetSensorType, {sensor, type}};
}
BrickOperation ClearSensorValue(std::int16_t sensor) {
  return WithNumber(DispId::ClearSensorValue, sensor);
}
BrickOperation SelectProgram(std::int16_t slot) {
  return WithNumber(DispId::SelectProgram, slot);
}
BrickOperation Else() {
  return Bare(DispId::Else);
}
BrickOperation EndIf() {
  return Bare(DispId::EndIf);
}
// Loops and While blocks have separate end operations, so a While is closed with EndWhile and not
// with this one.
BrickOperation EndLoop() {
  return Bare(DispId::EndLoop);
}
BrickOperation EndWhile() {
  return Bare(DispId::EndWhile);
}
BrickOperation If(Condition condition) {
  return Tested(DispId::If, condition);
}
BrickOperation While(Condition condition) {
  return Tested(DispId::While, condition);
}
// The time is an operand rather than a bare number, so it can come from a variable as well as a
// constant.
BrickOperation Wait(Operand time) {
  return WithOperand(DispId::Wait, time);
}
// The count is an operand too: five rounds as a constant are 2, 5, and a count held in variable 1
// is 0, 1.
BrickOperation Loop(Operand count) {
  return WithOperand(DispId::Loop, count);
}
BrickOperation CallSubroutine(std::int16_t subroutine) {
  return WithNumber(DispId::CallSubroutine, subroutine);
}
BrickOperation BrickAlive() {
  return Bare(DispId::BrickAlive);
}
BrickOperation LinkQuery() {
  return Bare(DispId::LinkQuery);
}

}  // namespace zevo::op
