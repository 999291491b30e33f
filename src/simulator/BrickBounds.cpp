// SPDX-License-Identifier: GPL-3.0-or-later
// Slot, tasks, loop counters, sensors, motors, memory, sounds, the data log and the instructions
// the brick could not run, each against its range.
#include "simulator/BrickBounds.h"

namespace zevo {
namespace {

// Reads the brick's state without changing it and stops at the first value out of range.
// BrokenBound tries the selected slot, then the tasks in number order, then sensors, motors and
// sounds, and last the memory, settings and refused instructions. Every helper returns an empty
// string when it finds nothing, which is the signal to go on to the next. Both ends of a range
// passed to Within are allowed values.
bool Within(long value, long lowest, long highest) {
  return value >= lowest && value <= highest;
}

// The number indexes the task list unchecked, so it must be a valid task number.
std::string TaskFault(const VirtualBrick& brick, int number) {
  const TaskState& task = brick.Tasks()[static_cast<std::size_t>(number)];
  const std::string name = "task " + std::to_string(number);
  if (!Within(task.loopDepth, 0, kLoopCounters)) return name + ": loop counters";
  for (int counter : task.loopCounters) {
    if (!Within(counter, 0, 255)) return name + ": a loop count";
  }
  // A stopped task is held only to its loop counter bounds; its slot, subroutine and address are
  // not looked at.
  if (!task.running) return {};
  if (!Within(task.slot, 0, kProgramSlots - 1)) return name + ": slot";
  // With -1 the task is in its own code; from 0 up the address counts within that subroutine's
  // code instead.
  if (!Within(task.subroutine, -1, kSubroutines - 1)) return name + ": subroutine";
  const ByteCode* code =
      task.subroutine >= 0
          ? brick.Memory().Code(task.slot, DefinitionKind::Subroutine, task.subroutine)
          : brick.Memory().Code(task.slot, DefinitionKind::Task, number);
  if (code == nullptr) return name + ": runs code that is not there";
  // An address equal to the size passes, as the end of the code: with 10 bytes, 10 is accepted and
  // 11 is a fault.
  if (task.address > code->size()) return name + ": address past its code";
  return {};
}

std::string DeviceFault(const VirtualBrick& brick) {
  for (const SensorState& sensor : brick.Sensors()) {
    if (!Within(sensor.type, 0, kSensorTypes - 1)) return "a sensor's type";
    if (!FitsField(Field::SensorMode, sensor.mode)) return "a sensor's mode";
  }
  for (const MotorOutput& motor : brick.Motors()) {
    if (!Within(motor.power, 0, kHighestPower)) return "a motor's power";
  }
  for (const SoundPlayed& sound : brick.Sounds()) {
    if (!Within(sound.sound, kToneSound, kSystemSounds - 1)) return "a sound";
  }
  return {};
}

std::string KeptFault(const VirtualBrick& brick) {
  if (brick.Memory().Used() > kProgramMemory) return "program memory over its size";
  const BrickSettings& settings = brick.Settings();
  if (settings.datalog.size() > settings.datalogSize) return "the data log over its size";
  if (!Within(settings.infraredRange, 0, 1)) return "the infrared range";
  for (const CannotRun& refused : brick.CannotRuns()) {
    // Task -1 is accepted beside the real task numbers, but a record without bytes is a fault.
    if (!Within(refused.task, -1, kTasks - 1) || refused.bytes.empty()) {
      return "an instruction it could not run";
    }
  }
  return {};
}

}  // namespace

std::string BrokenBound(const VirtualBrick& brick) {
  if (!Within(brick.SelectedSlot(), 0, kProgramSlots - 1)) return "the selected slot";
  for (int number = 0; number < kTasks; ++number) {
    if (std::string fault = TaskFault(brick, number); !fault.empty()) return fault;
  }
  if (std::string fault = DeviceFault(brick); !fault.empty()) return fault;
  return KeptFault(brick);
}

}  // namespace zevo
