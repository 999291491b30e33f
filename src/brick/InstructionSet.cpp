// SPDX-License-Identifier: GPL-3.0-or-later
// The instruction table and the encoding and decoding of one instruction from it.
#include "brick/InstructionSet.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "brick/BrickResources.h"

namespace zevo {
namespace {

using F = Field;

// A new kind of jump field must be added here, or WellFormed, JumpFieldIndex and JumpFieldOffset
// will not see it as one.
constexpr bool IsJumpField(Field field) {
  return field == F::NearJump || field == F::FarJump || field == F::NearForward ||
         field == F::FarOffset;
}

constexpr int kInt16Lowest = std::numeric_limits<std::int16_t>::min();
constexpr int kInt16Highest = std::numeric_limits<std::int16_t>::max();

constexpr int kAllMotors = (1 << kMotors) - 1;
// The action bits of 21 and E1 above the motor bits.
constexpr int kActionBits = 0xC0;
// A test's head: the comparison in bits 6-7, the first source in bits 0-3, bits 4-5 clear.
constexpr int kTestHeadSource = 0x0F;
constexpr int kTestHeadGap = 0x30;
// The modes are separate values and not a range, so FitsField looks a mode up in this list.
constexpr std::array<int, 6> kSensorModes{kSensorModeRaw,       kSensorModeBoolean,
                                          kSensorModeEdgeCount, kSensorModePulseCount,
                                          kSensorModePercent,   kSensorModeRotation};

// One bit for each source number, which must therefore stay below 16; a test's head has only four
// bits for it as well. These are the same thirteen sources that kSources describes.
constexpr std::uint16_t kAnySource =
    SourceBit(kSourceVariable) | SourceBit(kSourceTimer) | SourceBit(kSourceConstant) |
    SourceBit(kSourceMotorStatus) | SourceBit(kSourceRandom) | SourceBit(kSourceProgramSlot) |
    SourceBit(kSourceSensor) | SourceBit(kSourceSensorType) | SourceBit(kSourceSensorMode) |
    SourceBit(kSourceSensorRaw) | SourceBit(kSourceSensorBoolean) | SourceBit(kSourceClock) |
    SourceBit(kSourceMessage);
constexpr std::uint16_t kVariableOrConstant =
    SourceBit(kSourceVariable) | SourceBit(kSourceConstant);
constexpr std::uint16_t kWaitSources = kVariableOrConstant | SourceBit(kSourceRandom);

// Each row gives the opcode, the name in the disassembly, the fields in the order of their bytes,
// their count, and the sources an operand may have. Sizes, encoding, decoding and range checks all
// follow from the row, and values[i] of an Instruction belongs to fields[i]. A row without a
// source field leaves the sources out, which makes them 0.
constexpr std::array<InstructionInfo, 38> kInstructions{{
    {Opcode::SetPower, "power", {F::Motors, F::Source, F::Power}, 3, kVariableOrConstant},
    {Opcode::SetVariable, "set", {F::Variable, F::Source, F::Argument16}, 3, kAnySource},
    {Opcode::AddToVariable, "add", {F::Variable, F::Source, F::Argument16}, 3, kVariableOrConstant},
    {Opcode::SubtractFromVariable,
     "sub",
     {F::Variable, F::Source, F::Argument16},
     3,
     kVariableOrConstant},
    {Opcode::DivideVariable,
     "div",
     {F::Variable, F::Source, F::Argument16},
     3,
     kVariableOrConstant},
    {Opcode::MultiplyVariable,
     "mul",
     {F::Variable, F::Source, F::Argument16},
     3,
     kVariableOrConstant},
    {Opcode::MotorsOnOff, "motors", {F::MotorAction}, 1},
    {Opcode::Direction, "direction", {F::DirectionAction}, 1},
    {Opcode::SensorType, "sensor-type", {F::Sensor, F::SensorType}, 2},
    {Opcode::SensorMode, "sensor-mode", {F::Sensor, F::SensorMode}, 2},
    {Opcode::ClearSensor, "clear-sensor", {F::Sensor}, 1},
    {Opcode::Wait, "wait", {F::Source, F::Argument16}, 2, kWaitSources},
    {Opcode::PlaySound, "sound", {F::Sound}, 1},
    {Opcode::StartTask, "start-task", {F::Task}, 1},
    {Opcode::StopTask, "stop-task", {F::Task}, 1},
    {Opcode::StopAll, "stop-all", {}, 0},
    {Opcode::CallSubroutine, "call", {F::Subroutine}, 1},
    {Opcode::Jump, "jump", {F::NearJump}, 1},
    {Opcode::JumpFar, "jump-far", {F::FarJump}, 1},
    {Opcode::Test,
     "test",
     {F::TestHead, F::Source, F::Argument16, F::Argument8, F::NearForward},
     5,
     kAnySource},
    {Opcode::TestFar,
     "test-far",
     {F::TestHead, F::Source, F::Argument16, F::Argument8, F::FarOffset},
     5,
     kAnySource},
    {Opcode::SetLoopCounter, "set-loop", {F::LoopSelector, F::Count}, 2},
    {Opcode::LoopCounter, "loop", {F::NearForward}, 1},
    {Opcode::LoopCounterFar, "loop-far", {F::FarOffset}, 1},
    {Opcode::PlayTone, "tone", {F::Argument16, F::Count}, 2},
    {Opcode::ClearTimer, "clear-timer", {F::Timer}, 1},
    {Opcode::SetClock, "set-clock", {F::Hour, F::Minute}, 2},
    {Opcode::Display, "display", {F::Source, F::Argument16}, 2, kAnySource},
    {Opcode::SendMessage, "send-message", {F::Source, F::Argument8}, 2, kAnySource},
    {Opcode::ClearMessage, "clear-message", {}, 0},
    {Opcode::InfraredRange, "range", {F::Range}, 1},
    {Opcode::CreateDatalog, "datalog", {F::Entries}, 1},
    {Opcode::AddToDatalog, "log", {F::Source, F::Argument8}, 2, kAnySource},
    {Opcode::AbsoluteValue, "abs", {F::Variable, F::Source, F::Argument16}, 3, kVariableOrConstant},
    {Opcode::SignOf, "sign", {F::Variable, F::Source, F::Argument16}, 3, kVariableOrConstant},
    {Opcode::AndVariable, "and", {F::Variable, F::Source, F::Argument16}, 3, kVariableOrConstant},
    {Opcode::OrVariable, "or", {F::Variable, F::Source, F::Argument16}, 3, kVariableOrConstant},
    {Opcode::PowerDownTime, "power-down", {F::Argument8}, 1},
}};

// The shape of one row: fieldCount fields listed and none after them; a jump field only as the
// last field; operand sources exactly when the row has an operand source field.
constexpr bool WellFormed(const InstructionInfo& info) {
  // The count is checked first, as the later tests rely on it.
  if (info.fieldCount < 0 || info.fieldCount > kMaxFields) return false;
  bool takesSource = false;
  for (int i = 0; i < kMaxFields; ++i) {
    const Field field = info.fields[static_cast<std::size_t>(i)];
    // Fails both for an empty field among the first fieldCount and for a filled one after them.
    if ((field == F::None) != (i >= info.fieldCount)) return false;
    if (IsJumpField(field) && i != info.fieldCount - 1) return false;
    takesSource = takesSource || field == F::Source;
  }
  return takesSource == (info.sources != 0);
}

// Compares each row with those before it. Two rows with the same opcode would share one place in
// the lookup of FindInstruction, where the later row would hide the earlier.
constexpr bool EveryRowWellFormedWithItsOwnOpcode() {
  for (std::size_t i = 0; i < kInstructions.size(); ++i) {
    if (!WellFormed(kInstructions[i])) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (kInstructions[j].opcode == kInstructions[i].opcode) return false;
    }
  }
  return true;
}

// A malformed or repeated row stops the build, so the functions below can rely on the shape of the
// rows without testing it.
static_assert(EveryRowWellFormedWithItsOwnOpcode());

// Each row gives the source, its name in the disassembly, and the lowest and highest argument,
// both included. A source that needs no argument allows only 0.
constexpr std::array<SourceInfo, 13> kSources{{
    {kSourceVariable, "var", 0, kVariables - 1},
    {kSourceTimer, "timer", 0, kTimers - 1},
    {kSourceConstant, "const", kInt16Lowest, kInt16Highest},
    {kSourceMotorStatus, "motor", 0, kMotors - 1},
    {kSourceRandom, "random", 0, kInt16Highest},
    {kSourceProgramSlot, "slot", 0, 0},
    {kSourceSensor, "sensor", 0, kSensors - 1},
    {kSourceSensorType, "sensor-type", 0, kSensors - 1},
    {kSourceSensorMode, "sensor-mode", 0, kSensors - 1},
    {kSourceSensorRaw, "raw", 0, kSensors - 1},
    {kSourceSensorBoolean, "boolean", 0, kSensors - 1},
    {kSourceClock, "clock", 0, 0},
    {kSourceMessage, "message", 0, 0},
}};

// Low byte first. The conversion to unsigned keeps the two's complement bits, so -2 becomes FE FF.
void Put16(int value, ByteCode& code) {
  const auto word = static_cast<std::uint16_t>(value);
  code.push_back(static_cast<std::uint8_t>(word & 0xFF));
  code.push_back(static_cast<std::uint8_t>(word >> 8));
}

// The cast to 16 bits brings the sign back: FE FF reads as -2. At least two bytes must be there,
// which Decode makes sure of by checking the size of the whole instruction.
int Get16Signed(std::span<const std::uint8_t> bytes) {
  return static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
}

// Expects a value that FitsField has accepted, as Encode checks; the casts here would cut a larger
// one without notice. The number of bytes written for each field must match FieldSize, and
// DecodeField must read them the same way.
void EncodeField(Field field, int value, ByteCode& code) {
  switch (field) {
    case F::Argument16:
    case F::FarOffset:
    case F::Entries:
      Put16(value, code);
      return;
    case F::NearJump:
      // Bit 7 is the sign and the other seven bits the distance, not two's complement: 5 is 05 and
      // -5 is 85.
      code.push_back(static_cast<std::uint8_t>(value >= 0 ? value : 0x80 - value));
      return;
    case F::FarJump: {
      // The first byte has the sign in bit 7 and the low seven bits of the distance, the second
      // byte the bits above. For -300, 300 is 2 * 128 + 44, which gives AC 02.
      const int distance = std::abs(value);
      code.push_back(static_cast<std::uint8_t>((distance & 0x7F) | (value < 0 ? 0x80 : 0)));
      code.push_back(static_cast<std::uint8_t>(distance >> 7));
      return;
    }
    default:
      code.push_back(static_cast<std::uint8_t>(value));
  }
}

// The reverse of EncodeField, reading from the front of bytes. A jump byte of 80 has the sign set
// on a distance of 0 and decodes to plain 0, so it would be encoded again as 00.
int DecodeField(Field field, std::span<const std::uint8_t> bytes) {
  switch (field) {
    case F::Argument16:
    case F::FarOffset:
    case F::Entries:
      return Get16Signed(bytes);
    case F::NearJump:
      return bytes[0] < 0x80 ? bytes[0] : -(bytes[0] - 0x80);
    case F::FarJump: {
      const int distance = (bytes[1] << 7) + (bytes[0] & 0x7F);
      return (bytes[0] & 0x80) != 0 ? -distance : distance;
    }
    default:
      return bytes[0];
  }
}

// An operand of the instruction: its source among those the instruction takes, its argument
// within the source's range, a constant power within the brick's levels.
bool FitsOperand(Opcode opcode, int source, Field argumentField, int argument) {
  if (!TakesSource(opcode, source)) return false;
  // A constant is otherwise allowed the full 16-bit range, too wide for a power level. A power
  // taken from a variable goes on to FitsSource, where the argument is the variable's number.
  if (argumentField == F::Power && source == kSourceConstant) {
    return argument >= 0 && argument <= kHighestPower;
  }
  return FitsSource(source, argument);
}

}  // namespace

// The values go in the order of the row's fields and are not checked here; Encode or
// OperandsInRange does that. There must be no more of them than the instruction has room for,
// since the copy does not test it.
Instruction MakeInstruction(Opcode opcode, std::initializer_list<int> values) {
  Instruction instruction{opcode};
  std::copy(values.begin(), values.end(), instruction.values.begin());
  return instruction;
}

const InstructionInfo* FindInstruction(std::uint8_t opcode) {
  // Indexed by the opcode byte, since the virtual brick looks up every instruction it runs.
  static const std::array<const InstructionInfo*, 256> kByOpcode = [] {
    // The braces set every entry to null, which stays the answer for a byte that is no opcode.
    std::array<const InstructionInfo*, 256> byOpcode{};
    for (const InstructionInfo& info : kInstructions) {
      byOpcode[static_cast<std::uint8_t>(info.opcode)] = &info;
    }
    return byOpcode;
  }();
  return kByOpcode[opcode];
}

// Dereferences without a test, so the opcode must have a row in the table. Opcodes that come from
// Decode do, because it takes them from the row it found.
const InstructionInfo& InfoOf(Opcode opcode) {
  return *FindInstruction(static_cast<std::uint8_t>(opcode));
}

// Has to name the same two-byte fields as EncodeField and DecodeField; otherwise sizes and jump
// offsets no longer agree with the bytes written.
int FieldSize(Field field) {
  const bool word =
      field == F::Argument16 || field == F::FarOffset || field == F::FarJump || field == F::Entries;
  return word ? 2 : 1;
}

int InstructionSize(Opcode opcode) {
  const InstructionInfo& info = InfoOf(opcode);
  // Starts at 1 for the opcode byte. A near test has 1 + 1 + 1 + 2 + 1 + 1 = 7 bytes, a far one 8.
  int size = 1;
  for (int i = 0; i < info.fieldCount; ++i) size += FieldSize(info.fields[i]);
  return size;
}

// Null when no row has this number. The result points into the constant table, so it stays valid
// and nobody has to free it.
const SourceInfo* FindSource(int source) {
  for (const SourceInfo& info : kSources) {
    if (info.source == source) return &info;
  }
  return nullptr;
}

bool TakesSource(Opcode opcode, int source) {
  // The bounds come first so that only a number with a place in the 16-bit mask is turned into a
  // bit. An instruction without operand sources has an empty mask and takes none.
  return source >= 0 && source < 16 && (InfoOf(opcode).sources & SourceBit(source)) != 0;
}

// An index into fields and values, or -1 for an instruction that does not jump. Not to be mixed up
// with JumpFieldOffset, which counts bytes.
int JumpFieldIndex(Opcode opcode) {
  const InstructionInfo& info = InfoOf(opcode);
  for (int i = 0; i < info.fieldCount; ++i) {
    if (IsJumpField(info.fields[i])) return i;
  }
  return -1;
}

int JumpFieldOffset(Opcode opcode) {
  const InstructionInfo& info = InfoOf(opcode);
  // The count starts after the opcode byte. A jump has its field at 1, a test at 1 + 1 + 1 + 2 + 1
  // = 6. Jump distances are measured from this place.
  int offset = 1;
  for (int i = 0; i < info.fieldCount; ++i) {
    if (IsJumpField(info.fields[i])) return offset;
    offset += FieldSize(info.fields[i]);
  }
  return -1;
}

bool FitsField(Field field, int value) {
  auto within = [value](int low, int high) { return value >= low && value <= high; };
  // Motor bits under an action of two bits: 11 is no action.
  auto motorAction = [value, within] {
    // No bit may be set outside the action and the motors, and the action must not be 11, so 0xC1
    // is refused.
    return within(0, 255) && (value & ~(kActionBits | kAllMotors)) == 0 &&
           (value & kActionBits) != kActionBits;
  };
  switch (field) {
    case F::Motors:
      return within(0, kAllMotors);
    case F::MotorAction:
    case F::DirectionAction:
      return motorAction();
    case F::SensorMode:
      return std::find(kSensorModes.begin(), kSensorModes.end(), value) != kSensorModes.end();
    case F::TestHead:
      // 0x42 passes, while 0x52 has bit 4 set in the gap and is refused.
      return within(0, 255) && (value & kTestHeadGap) == 0;
    case F::Hour:
      return within(0, 23);
    case F::Minute:
      return within(0, 59);
    case F::Range:
      return within(0, 1);
    case F::Entries:
      return within(0, kInt16Highest);
    case F::Variable:
      return within(0, kVariables - 1);
    case F::Sensor:
      return within(0, kSensors - 1);
    case F::SensorType:
      return within(0, kSensorTypes - 1);
    case F::Sound:
      return within(0, kSystemSounds - 1);
    case F::Task:
      return within(0, kTasks - 1);
    case F::Subroutine:
      return within(0, kSubroutines - 1);
    case F::Timer:
      return within(0, kTimers - 1);
    case F::Source:
      // Only the width of four bits is tested here; whether the instruction takes the source is
      // left to OperandsInRange.
      return within(0, 15);
    case F::LoopSelector:
      return value == 2;
    case F::NearJump:
      return within(-kNearReach, kNearReach);
    case F::NearForward:
      // Unlike NearJump, this field is stored without a sign, so a backward distance cannot be
      // written and is refused.
      return within(0, kNearReach);
    case F::FarJump:
      return within(-kFarJumpReach, kFarJumpReach);
    case F::Argument16:
    case F::FarOffset:
      return within(kInt16Lowest, kInt16Highest);
    default:
      // The plain byte fields, Power among them; its narrower limit for constants is in
      // FitsOperand.
      return within(0, 255);
  }
}

// False also for a number that is no source at all.
bool FitsSource(int source, int argument) {
  const SourceInfo* info = FindSource(source);
  return info != nullptr && argument >= info->lowest && argument <= info->highest;
}

// Goes further than the check in Encode: first each field by itself, then each source together
// with its argument and the opcode. Decode does neither, so decoded instructions need this call
// before their operands are relied on.
bool OperandsInRange(const Instruction& instruction) {
  const InstructionInfo& info = InfoOf(instruction.opcode);
  const auto& v = instruction.values;
  for (int i = 0; i < info.fieldCount; ++i) {
    if (!FitsField(info.fields[i], v[i])) return false;
  }
  // A test holds its head (with the first source), the second source, then both arguments.
  if (info.fields[0] == F::TestHead) {
    // The general loop below would pair the second source with the first one's argument, so a test
    // is handled apart. The second argument is a single byte, which limits a constant there to 0
    // to 255.
    return FitsOperand(info.opcode, v[0] & kTestHeadSource, F::Argument16, v[2]) &&
           FitsOperand(info.opcode, v[1], F::Argument8, v[3]);
  }
  // In the other rows the argument directly follows its source. Stopping one field early keeps v[i
  // + 1] within the fields of the row.
  for (int i = 0; i + 1 < info.fieldCount; ++i) {
    if (info.fields[i] == F::Source &&
        !FitsOperand(info.opcode, v[i], info.fields[i + 1], v[i + 1])) {
      return false;
    }
  }
  return true;
}

// Appends to code and leaves what is already there. When a field does not fit, the opcode and the
// fields before it have been added by the time of the throw, so the caller must not go on using
// that code.
void Encode(const Instruction& instruction, ByteCode& code) {
  const InstructionInfo& info = InfoOf(instruction.opcode);
  code.push_back(static_cast<std::uint8_t>(info.opcode));
  for (int i = 0; i < info.fieldCount; ++i) {
    if (!FitsField(info.fields[i], instruction.values[i])) {
      throw std::logic_error("byte code operand out of its field's range");
    }
    EncodeField(info.fields[i], instruction.values[i], code);
  }
}

std::optional<Instruction> Decode(std::span<const std::uint8_t> code, std::size_t address) {
  if (address >= code.size()) return std::nullopt;
  const InstructionInfo* info = FindInstruction(code[address]);
  if (info == nullptr) return std::nullopt;
  // An instruction cut off by the end of the code counts as none, which also keeps the field reads
  // below within the span.
  if (address + static_cast<std::size_t>(InstructionSize(info->opcode)) > code.size()) {
    return std::nullopt;
  }
  Instruction instruction{info->opcode};
  // Skips the opcode byte; from there each field begins where the one before it ended, by the
  // sizes InstructionSize has added up.
  std::size_t at = address + 1;
  for (int i = 0; i < info->fieldCount; ++i) {
    instruction.values[i] = DecodeField(info->fields[i], code.subspan(at));
    at += static_cast<std::size_t>(FieldSize(info->fields[i]));
  }
  return instruction;
}

}  // namespace zevo
