// SPDX-License-Identifier: GPL-3.0-or-later
// Each of the 34 operations of the brick control built as data, under its own name: what TBrick
// dispatches and what the resident plotter program is written in.
#pragma once

#include <cstdint>
#include <string>

#include "brick/BrickOperation.h"

namespace zevo::op {

// An operand: a source kind and its value.
struct Operand {
  std::int16_t source;
  std::int16_t value;
};

constexpr Operand Constant(std::int16_t value) {
  return {kSourceConstant, value};
}
constexpr Operand Variable(std::int16_t number) {
  return {kSourceVariable, number};
}
constexpr Operand Sensor(std::int16_t number) {
  return {kSourceSensor, number};
}

// The condition of If and While: two operands around a comparison code, written as
// Variable(1) < Constant(91).
struct Condition {
  Operand first;
  std::int16_t comparison;
  Operand second;
};

constexpr Condition operator>(Operand first, Operand second) {
  return {first, kGreaterThan, second};
}
constexpr Condition operator<(Operand first, Operand second) {
  return {first, kLessThan, second};
}
constexpr Condition operator==(Operand first, Operand second) {
  return {first, kEqualTo, second};
}

BrickOperation EndTask();
BrickOperation StartTask(std::int16_t task);
BrickOperation StopTask(std::int16_t task);
BrickOperation HaltAll();
BrickOperation MotorsOn(const std::string& motorList);
BrickOperation MotorsOff(const std::string& motorList);
BrickOperation SetForward(const std::string& motorList);
BrickOperation SetReverse(const std::string& motorList);
BrickOperation SetPower(const std::string& motorList, Operand power);
BrickOperation OpenLink();
BrickOperation PlaySystemSound(std::int16_t sound);
BrickOperation SetVariable(std::int16_t variable, Operand operand);
BrickOperation AddToVariable(std::int16_t variable, Operand operand);
BrickOperation SubtractFromVariable(std::int16_t variable, Operand operand);
BrickOperation DivideVariable(std::int16_t variable, Operand operand);
BrickOperation MultiplyVariable(std::int16_t variable, Operand operand);
BrickOperation LinkConfirm();
BrickOperation BeginTask(std::int16_t task);
BrickOperation BeginSubroutine(std::int16_t subroutine);
BrickOperation EndSubroutine();
BrickOperation SetSensorType(std::int16_t sensor, std::int16_t type);
BrickOperation ClearSensorValue(std::int16_t sensor);
BrickOperation SelectProgram(std::int16_t slot);
BrickOperation Else();
BrickOperation EndIf();
BrickOperation EndLoop();
BrickOperation EndWhile();
BrickOperation If(Condition condition);
BrickOperation While(Condition condition);
BrickOperation Wait(Operand time);
BrickOperation Loop(Operand count);
BrickOperation CallSubroutine(std::int16_t subroutine);
BrickOperation BrickAlive();
BrickOperation LinkQuery();

}  // namespace zevo::op
