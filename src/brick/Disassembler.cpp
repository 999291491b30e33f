// SPDX-License-Identifier: GPL-3.0-or-later
// The text of each field kind; the instruction table says which fields an instruction has.
#include "brick/Disassembler.h"

#include <array>
#include <cstdio>

#include "brick/BrickResources.h"

namespace zevo {
namespace {

// The digits are a minimum width, filled with zeros: Hex(49, 4) gives "0031". The buffer has room
// for seven digits and the terminating null.
std::string Hex(int value, int digits) {
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "%0*x", digits, value);
  return text.data();
}

// Bit n stands for motor n, so 5 gives "02" within quotes, and no bits give an empty pair of
// quotes.
std::string MotorList(int bits) {
  std::string list;
  for (int motor = 0; motor < kMotors; ++motor) {
    if ((bits & (1 << motor)) != 0) list += static_cast<char>('0' + motor);
  }
  return "\"" + list + "\"";
}

std::string OperandText(int source, int argument) {
  const SourceInfo* info = FindSource(source);
  // Decode does not check operands against the source table, so a number without a row can arrive
  // here and is shown as it stands.
  if (info == nullptr) return "source " + std::to_string(source) + " " + std::to_string(argument);
  if (source == kSourceProgramSlot) return std::string(info->name);
  return std::string(info->name) + " " + std::to_string(argument);
}

std::string RelationText(int relation) {
  static constexpr std::array<const char*, 4> kRelations{">", "<", "=", "!="};
  // The mask keeps the index inside the four names whatever the caller passes.
  return kRelations[static_cast<std::size_t>(relation & 3)];
}

// The top two bits hold the action and the low three the motors. Whatever is neither on nor off
// reads as float, even both action bits set, which FitsField refuses but Decode lets through.
std::string MotorActionText(int value) {
  const int action = value & 0xC0;
  const char* name = action == kMotorsOn ? "on" : action == kMotorsOff ? "off" : "float";
  return MotorList(value & 7) + " " + name;
}

std::string DirectionText(int value) {
  const int action = value & 0xC0;
  const char* name = action == kDirectionForward ? "forward"
                     : action == kDirectionFlip  ? "flip"
                                                 : "reverse";
  return MotorList(value & 7) + " " + name;
}

std::string SensorTypeText(int type) {
  // A decoded type can be any byte, so the range is tested before the name table is indexed.
  return type >= 0 && type < kSensorTypes
             ? std::string(kSensorTypeNames[static_cast<std::size_t>(type)].English())
             : "type " + std::to_string(type);
}

std::string SensorModeText(int mode) {
  switch (mode) {
    case kSensorModeRaw:
      return "raw";
    case kSensorModeBoolean:
      return "boolean";
    case kSensorModeEdgeCount:
      return "edge-count";
    case kSensorModePulseCount:
      return "pulse-count";
    case kSensorModePercent:
      return "percent";
    case kSensorModeRotation:
      return "rotation-count";
    default:
      return "mode " + Hex(mode, 2);
  }
}

std::string Target(const Instruction& instruction, std::size_t address) {
  // The distance counts from the jump field itself, not from the start or end of the instruction.
  // A test at 0010 has that field 6 bytes in, so a distance of 27 leads to 16 + 6 + 27 = 49, shown
  // as 0031. The opcode must have a jump field, since its index is -1 otherwise.
  const long target =
      static_cast<long>(address) + JumpFieldOffset(instruction.opcode) +
      instruction.values[static_cast<std::size_t>(JumpFieldIndex(instruction.opcode))];
  return Hex(static_cast<int>(target), 4);
}

// The values stand in the order of the fields in the instruction table, so reordering a row there
// needs the same change here.
std::string Operands(const Instruction& instruction) {
  const auto& v = instruction.values;
  switch (instruction.opcode) {
    case Opcode::SetPower:
      return MotorList(v[0]) + " " + OperandText(v[1], v[2]);
    case Opcode::SetVariable:
    case Opcode::AddToVariable:
    case Opcode::SubtractFromVariable:
    case Opcode::DivideVariable:
    case Opcode::MultiplyVariable:
    case Opcode::AbsoluteValue:
    case Opcode::SignOf:
    case Opcode::AndVariable:
    case Opcode::OrVariable:
      return "var " + std::to_string(v[0]) + ", " + OperandText(v[1], v[2]);
    case Opcode::PlayTone:
      return std::to_string(v[0]) + " Hz " + std::to_string(v[1]);
    case Opcode::SetClock:
      return std::to_string(v[0]) + ":" + std::to_string(v[1]);
    case Opcode::Display:
    case Opcode::SendMessage:
    case Opcode::AddToDatalog:
      return OperandText(v[0], v[1]);
    case Opcode::MotorsOnOff:
      return MotorActionText(v[0]);
    case Opcode::Direction:
      return DirectionText(v[0]);
    case Opcode::SensorType:
      return std::to_string(v[0]) + " " + SensorTypeText(v[1]);
    case Opcode::SensorMode:
      return std::to_string(v[0]) + " " + SensorModeText(v[1]);
    case Opcode::Wait:
      return OperandText(v[0], v[1]);
    case Opcode::SetLoopCounter:
      return std::to_string(v[1]);
    case Opcode::Test:
    case Opcode::TestFar:
      // Both sources come before both arguments, so v[2] belongs to the first source and v[3] to
      // the second. A head of 0x42 holds relation 1, "<", and first source 2.
      return OperandText(v[0] & 0x0F, v[2]) + " " + RelationText(v[0] >> 6) + " " +
             OperandText(v[1], v[3]);
    case Opcode::StopAll:
    case Opcode::ClearMessage:
    case Opcode::Jump:
    case Opcode::JumpFar:
    case Opcode::LoopCounter:
    case Opcode::LoopCounterFar:
      // These have no operand but the jump distance, which InstructionText adds as an address.
      return "";
    default:
      // Each opcode left over has a single field, shown as a plain number.
      return std::to_string(v[0]);
  }
}

}  // namespace

std::string InstructionText(const Instruction& instruction, std::size_t address) {
  std::string text(InfoOf(instruction.opcode).name);
  const std::string operands = Operands(instruction);
  if (!operands.empty()) text += " " + operands;
  if (JumpFieldIndex(instruction.opcode) >= 0) {
    const bool conditional =
        instruction.opcode != Opcode::Jump && instruction.opcode != Opcode::JumpFar;
    text += (conditional ? " else " : " ") + Target(instruction, address);
  }
  return text;
}

std::vector<DisassembledLine> Disassemble(std::span<const std::uint8_t> code) {
  std::vector<DisassembledLine> lines;
  std::size_t address = 0;
  while (address < code.size()) {
    const std::optional<Instruction> instruction = Decode(code, address);
    // Where nothing decodes, a step of one byte keeps the loop moving and lets the next byte be
    // tried as an opcode.
    const std::size_t size =
        instruction ? static_cast<std::size_t>(InstructionSize(instruction->opcode)) : 1;
    const std::string text =
        instruction ? InstructionText(*instruction, address) : "byte " + Hex(code[address], 2);
    lines.push_back({address,
                     ByteCode(code.begin() + static_cast<long>(address),
                              code.begin() + static_cast<long>(address + size)),
                     text});
    address += size;
  }
  return lines;
}

}  // namespace zevo
