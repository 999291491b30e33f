// SPDX-License-Identifier: GPL-3.0-or-later
// The brick's byte code: one table of instructions (name, opcode, operand layout) that the
// compiler, the disassembler and the virtual brick all read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "brick/OperandCodes.h"

namespace zevo {

using ByteCode = std::vector<std::uint8_t>;

enum class Opcode : std::uint8_t {
  SetPower = 0x13,
  SetVariable = 0x14,
  AddToVariable = 0x24,
  SubtractFromVariable = 0x34,
  DivideVariable = 0x44,
  MultiplyVariable = 0x54,
  MotorsOnOff = 0x21,
  Direction = 0xE1,
  SensorType = 0x32,
  SensorMode = 0x42,
  ClearSensor = 0xD1,
  Wait = 0x43,
  PlaySound = 0x51,
  StartTask = 0x71,
  StopTask = 0x81,
  StopAll = 0x50,
  CallSubroutine = 0x17,
  Jump = 0x27,
  JumpFar = 0x72,
  Test = 0x85,
  TestFar = 0x95,
  SetLoopCounter = 0x82,
  LoopCounter = 0x37,
  LoopCounterFar = 0x92,
  // Further instructions of the firmware, which programs from other tools use.
  PlayTone = 0x23,
  ClearTimer = 0xA1,
  SetClock = 0x22,
  Display = 0x33,
  SendMessage = 0xB2,
  ClearMessage = 0x90,
  InfraredRange = 0x31,
  CreateDatalog = 0x52,
  AddToDatalog = 0x62,
  AbsoluteValue = 0x74,
  SignOf = 0x64,
  AndVariable = 0x84,
  OrVariable = 0x94,
  PowerDownTime = 0xB1,
};

// What one operand field of an instruction holds and how it is laid out in bytes.
enum class Field : std::uint8_t {
  None,             // past the instruction's last field
  Motors,           // motor bit list (bit d for motor d)
  MotorAction,      // motor bits plus 80 on, 40 off, 00 float
  DirectionAction,  // motor bits plus 80 forward, 00 reverse, 40 flip
  Variable,         // variable number
  Source,           // operand source
  Argument8,        // 8-bit operand argument
  Argument16,       // 16-bit signed operand argument, little-endian
  Power,            // 8-bit argument of a power operand: a level 0-7 when constant
  TestHead,         // comparison << 6 | source of the first operand
  Sensor,
  SensorType,
  SensorMode,
  Sound,
  Task,
  Subroutine,
  Timer,
  LoopSelector,  // always 02: the loop counter
  Count,         // loop count 0-255
  NearJump,      // 1 byte: under 80 forward, from 80 backward by o - 80
  FarJump,       // 2 bytes: (b << 7) + (a & 7F), backward when a & 80
  NearForward,   // 1 byte: forward 0-127
  FarOffset,     // 2 bytes: signed 16-bit
  Hour,          // 0-23
  Minute,        // 0-59
  Range,         // infrared range: 0 short, 1 long
  Entries,       // 2 bytes: a count of data log entries, 0-32767
};

inline constexpr int kMaxFields = 6;

struct InstructionInfo {
  Opcode opcode;
  std::string_view name;
  std::array<Field, kMaxFields> fields;
  int fieldCount;
  // Bit s set when the instruction's (first) operand may come from source s.
  std::uint16_t sources = 0;
};

inline constexpr std::uint16_t SourceBit(int source) {
  return static_cast<std::uint16_t>(1u << source);
}
bool TakesSource(Opcode opcode, int source);

// Reach of the jump fields, as distances counted from the address of the offset field.
inline constexpr int kNearReach = 127;
inline constexpr int kFarJumpReach = 255 * 128 + 127;

// One instruction with the value of each field; a jump field holds the signed distance.
struct Instruction {
  Opcode opcode;
  std::array<int, kMaxFields> values{};
};

// A source with the range of its argument; the name is how listings show it.
struct SourceInfo {
  int source;
  std::string_view name;
  int lowest;
  int highest;
};
const SourceInfo* FindSource(int source);

// Motor actions of 21 and E1, added to the motor bits.
inline constexpr int kMotorsOn = 0x80;
inline constexpr int kMotorsOff = 0x40;
inline constexpr int kMotorsFloat = 0x00;
inline constexpr int kDirectionForward = 0x80;
inline constexpr int kDirectionReverse = 0x00;
inline constexpr int kDirectionFlip = 0x40;

// Sensor types and modes.
inline constexpr int kSensorTypeRaw = 0;
inline constexpr int kSensorTypeRotation = 4;
inline constexpr int kSensorModeRaw = 0x00;
inline constexpr int kSensorModeBoolean = 0x20;
inline constexpr int kSensorModeEdgeCount = 0x40;
inline constexpr int kSensorModePulseCount = 0x60;
inline constexpr int kSensorModePercent = 0x80;
inline constexpr int kSensorModeRotation = 0xE0;

Instruction MakeInstruction(Opcode opcode, std::initializer_list<int> values);

const InstructionInfo* FindInstruction(std::uint8_t opcode);
const InstructionInfo& InfoOf(Opcode opcode);

// Bytes taken by one field, and by a whole instruction.
int FieldSize(Field field);
int InstructionSize(Opcode opcode);
// Index of the instruction's jump field among its fields, and its byte offset from the opcode;
// -1 when it has none.
int JumpFieldIndex(Opcode opcode);
int JumpFieldOffset(Opcode opcode);
bool FitsField(Field field, int value);
// An argument within the range of its operand source; false for a source without one.
bool FitsSource(int source, int argument);
// Every operand of a decoded instruction within the range the brick knows: each field within its
// own, each operand's source one the instruction takes and its argument within the source's.
bool OperandsInRange(const Instruction& instruction);

// Appends the instruction's bytes; every value must fit its field (FitsField).
void Encode(const Instruction& instruction, ByteCode& code);
// Reads the instruction that starts at address; nullopt for an unknown opcode or a cut-off end.
std::optional<Instruction> Decode(std::span<const std::uint8_t> code, std::size_t address);

}  // namespace zevo
