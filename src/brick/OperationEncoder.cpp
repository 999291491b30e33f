// SPDX-License-Identifier: GPL-3.0-or-later
// One operation, one or a few instructions.
#include "brick/OperationEncoder.h"

#include "brick/BrickResources.h"
#include "brick/ControlRefusal.h"
#include "brick/ControlRefusalTexts.h"

namespace zevo {
namespace {

namespace t = refusal_texts;

// std::get throws std::bad_variant_access if the argument holds text instead of an integer, so
// callers must pick an index that the operation fills with a number.
int IntegerArgument(const BrickOperation& operation, std::size_t index) {
  return std::get<std::int16_t>(operation.arguments[index]);
}

// The view points into the string held by the operation and is valid only while that operation
// lives unchanged.
std::string_view ListArgument(const BrickOperation& operation, std::size_t index) {
  return std::get<std::string>(operation.arguments[index]);
}

// The operand at arguments[index] (kind) and [index + 1] (value), brought into one of the
// sources the instruction takes; other sources go through a scratch variable set first.
Operand PlacedOperand(const BrickOperation& operation, std::size_t index, Opcode opcode,
                      const ScratchProvider& scratch, std::vector<Instruction>& code) {
  // Source and value are checked before anything is placed, so a bad operand throws without
  // claiming a scratch variable or adding code.
  const Operand operand =
      CheckedOperand(IntegerArgument(operation, index), IntegerArgument(operation, index + 1));
  if (TakesSource(opcode, operand.source)) return operand;
  // The provider may throw when it has no variable to give; code is still untouched at that point.
  const int variable = scratch(operand.source);
  // This goes into code ahead of the instruction the caller appends, so the scratch variable is
  // loaded before it is read. If the provider gives 30 for a sensor operand 1, code gets
  // SetVariable 30 from sensor 1, and the caller's instruction then reads variable 30.
  code.push_back(
      MakeInstruction(Opcode::SetVariable, {variable, operand.source, operand.argument}));
  return {kSourceVariable, variable};
}

// Multiply is the default, so this is right only for the four arithmetic operations that
// EncodeOperation sends to EncodeArithmetic; any other DispID would come out as a multiplication.
Opcode ArithmeticOpcode(DispId dispId) {
  switch (dispId) {
    case DispId::AddToVariable:
      return Opcode::AddToVariable;
    case DispId::SubtractFromVariable:
      return Opcode::SubtractFromVariable;
    case DispId::DivideVariable:
      return Opcode::DivideVariable;
    default:
      return Opcode::MultiplyVariable;
  }
}

// The mode a sensor type reads in: rotation counts for rotation sensors, a boolean for switches,
// a percentage for light sensors, the raw reading otherwise.
int DefaultMode(int type) {
  switch (type) {
    case 1:
      return kSensorModeBoolean;
    case 3:
      return kSensorModePercent;
    case kSensorTypeRotation:
      return kSensorModeRotation;
    default:
      return kSensorModeRaw;
  }
}

std::vector<Instruction> EncodeArithmetic(const BrickOperation& operation,
                                          const ScratchProvider& scratch) {
  std::vector<Instruction> code;
  // The target variable is checked first, so an out-of-range number throws before PlacedOperand
  // can claim a scratch variable.
  const int variable =
      CheckedNumber(t::kVariable, IntegerArgument(operation, 0), 0, kVariables - 1);
  const Opcode opcode = ArithmeticOpcode(operation.dispId);
  // Must run before the push below, since it may append the SetVariable that feeds this operand.
  // The result is therefore one instruction or two.
  const Operand operand = PlacedOperand(operation, 1, opcode, scratch, code);
  code.push_back(MakeInstruction(opcode, {variable, operand.source, operand.argument}));
  return code;
}

std::vector<Instruction> EncodePower(const BrickOperation& operation,
                                     const ScratchProvider& scratch) {
  std::vector<Instruction> code;
  const int motors = MotorBits(ListArgument(operation, 0));
  const Operand operand = PlacedOperand(operation, 1, Opcode::SetPower, scratch, code);
  // Only a constant has its value known here; a power read from a variable or another source is
  // settled when the brick runs the code, so it passes unchecked. The call is made for its throw,
  // and its return value is not needed.
  if (operand.source == kSourceConstant)
    CheckedNumber(t::kPower, operand.argument, 0, kHighestPower);
  code.push_back(MakeInstruction(Opcode::SetPower, {motors, operand.source, operand.argument}));
  return code;
}

std::vector<Instruction> EncodeWait(const BrickOperation& operation,
                                    const ScratchProvider& scratch) {
  std::vector<Instruction> code;
  // Wait has no target, so its operand starts at argument 0, where the arithmetic operations and
  // SetPower have theirs at argument 1.
  const Operand operand = PlacedOperand(operation, 0, Opcode::Wait, scratch, code);
  code.push_back(MakeInstruction(Opcode::Wait, {operand.source, operand.argument}));
  return code;
}

std::vector<Instruction> EncodeSensorType(const BrickOperation& operation) {
  const int sensor = CheckedNumber(t::kSensor, IntegerArgument(operation, 0), 0, kSensors - 1);
  const int type =
      CheckedNumber(t::kSensorType, IntegerArgument(operation, 1), 0, kSensorTypes - 1);
  // One operation becomes two instructions, because the mode is set apart from the type. Sensor 0
  // with type 1 gives SensorType {0, 1} and SensorMode {0, kSensorModeBoolean}. Both numbers are
  // checked by now, so the pair is never half built.
  return {MakeInstruction(Opcode::SensorType, {sensor, type}),
          MakeInstruction(Opcode::SensorMode, {sensor, DefaultMode(type)})};
}

// Serves the operations whose single argument is a number counted from 0. highest is inclusive,
// which is why callers pass a count less one.
Instruction EncodeNumbered(const BrickOperation& operation, Opcode opcode, const Phrase& what,
                           int highest) {
  return MakeInstruction(opcode, {CheckedNumber(what, IntegerArgument(operation, 0), 0, highest)});
}

Instruction EncodeMotors(const BrickOperation& operation, Opcode opcode, int action) {
  // Motors and action share one argument, joined by OR, so an action code must not use the bits
  // that MotorBits sets. The list "02" contributes 5.
  return MakeInstruction(opcode, {MotorBits(ListArgument(operation, 0)) | action});
}

}  // namespace

// Both bounds are inclusive. The value comes back unchanged so that the check can stand inside an
// argument list.
int CheckedNumber(const Phrase& what, int value, int lowest, int highest) {
  if (value < lowest || value > highest) {
    throw OperandProblem{ValueOutOfRange(what, value, lowest, highest)};
  }
  return value;
}

Operand CheckedOperand(int source, int value) {
  // Each source brings its own range and name, so the same value may pass for one source and be
  // refused for another, and the refusal names the source concerned.
  const SourceInfo* info = FindSource(source);
  if (info == nullptr) throw OperandProblem{SourceWithoutEncoding(source)};
  return {source, CheckedNumber(Phrase::Verbatim(std::string(info->name)), value, info->lowest,
                                info->highest)};
}

// Digit n sets bit n, so "02" gives 1 + 4 = 5. Order and repeats make no difference: "20" also
// gives 5, and "00" gives 1.
int MotorBits(std::string_view list) {
  int bits = 0;
  for (char digit : list) {
    if (digit < '0' || digit >= '0' + kMotors) throw OperandProblem{MotorListWithoutEncoding(list)};
    bits |= 1 << (digit - '0');
  }
  // Every accepted digit sets a bit, so only an empty list gets here with none.
  if (bits == 0) throw OperandProblem{MotorListWithoutEncoding(list)};
  return bits;
}

std::vector<Instruction> EncodeOperation(const BrickOperation& operation,
                                         const ScratchProvider& scratch) {
  switch (operation.dispId) {
    case DispId::StartTask:
      return {EncodeNumbered(operation, Opcode::StartTask, t::kTask, kTasks - 1)};
    case DispId::StopTask:
      return {EncodeNumbered(operation, Opcode::StopTask, t::kTask, kTasks - 1)};
    case DispId::CallSubroutine:
      return {EncodeNumbered(operation, Opcode::CallSubroutine, t::kSubroutine, kSubroutines - 1)};
    case DispId::PlaySystemSound:
      return {EncodeNumbered(operation, Opcode::PlaySound, t::kSound, kSystemSounds - 1)};
    case DispId::ClearSensorValue:
      return {EncodeNumbered(operation, Opcode::ClearSensor, t::kSensor, kSensors - 1)};
    case DispId::HaltAll:
      return {MakeInstruction(Opcode::StopAll, {})};
    case DispId::MotorsOn:
      return {EncodeMotors(operation, Opcode::MotorsOnOff, kMotorsOn)};
    case DispId::MotorsOff:
      return {EncodeMotors(operation, Opcode::MotorsOnOff, kMotorsOff)};
    case DispId::SetForward:
      return {EncodeMotors(operation, Opcode::Direction, kDirectionForward)};
    case DispId::SetReverse:
      return {EncodeMotors(operation, Opcode::Direction, kDirectionReverse)};
    case DispId::SetPower:
      return EncodePower(operation, scratch);
    case DispId::SetVariable: {
      const int variable =
          CheckedNumber(t::kVariable, IntegerArgument(operation, 0), 0, kVariables - 1);
      // The operand is not passed through PlacedOperand: SetVariable is itself the instruction
      // that loads a scratch variable, so it is given each checked source directly.
      const Operand operand =
          CheckedOperand(IntegerArgument(operation, 1), IntegerArgument(operation, 2));
      return {MakeInstruction(Opcode::SetVariable, {variable, operand.source, operand.argument})};
    }
    case DispId::AddToVariable:
    case DispId::SubtractFromVariable:
    case DispId::DivideVariable:
    case DispId::MultiplyVariable:
      return EncodeArithmetic(operation, scratch);
    case DispId::SetSensorType:
      return EncodeSensorType(operation);
    case DispId::Wait:
      return EncodeWait(operation, scratch);
    // Besides control flow and the definition brackets, the link operations and SelectProgram end
    // here. An empty result is not a failure; the caller has to handle these operations itself.
    default:
      return {};
  }
}

}  // namespace zevo
