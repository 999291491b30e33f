// SPDX-License-Identifier: GPL-3.0-or-later
// Each group of rows comes from one part of the brick's state; roles are those of the resident
// plotter program.
#include "workbench/BrickStatusRows.h"

#include <cstdio>

#include "brick/BrickResources.h"
#include "plotter/ResidentLayout.h"
#include "workbench/BrickStateTexts.h"

namespace zevo {
namespace {

namespace t = brick_texts;

Phrase Number(long long number) {
  return Phrase::Number(number);
}

Phrase NoText() {
  return Phrase::Verbatim("");
}

// Indexes outside the table give an empty role instead of a read past its end: with the six sound
// roles, 5 gives "fast sweep" and 6 gives nothing.
template <std::size_t N>
Phrase RoleOf(const std::array<TableText, N>& roles, int index) {
  return index >= 0 && index < static_cast<int>(N) ? Phrase(roles[static_cast<std::size_t>(index)])
                                                   : NoText();
}

// The number is rounded before it goes into the phrase, so 12.34 shows as "12.3 mm".
Phrase Millimetres(double mm) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", mm);
  return Phrase(t::kMillimetres, {Phrase::Verbatim(text)});
}

Phrase AtTime(SimTime time) {
  return Phrase(t::kAtTime, {Phrase::Verbatim(SecondsText(time))});
}

// Stopped tasks get a row too, which keeps the number of rows the same whatever runs.
void AddTasks(const VirtualBrick& brick, std::vector<StatusRow>& rows) {
  for (int task = 0; task < kTasks; ++task) {
    const TaskState& state = brick.Tasks()[static_cast<std::size_t>(task)];
    Phrase value = state.running ? t::kRunning : t::kStopped;
    // A negative subroutine means the task is in none. The number counts only while the task runs,
    // so one left in a stopped task's state doesn't show.
    if (state.running && state.subroutine >= 0) {
      value = Phrase(t::kRunningInSubroutine,
                     {Number(state.subroutine),
                      resident::RoleOf(resident::kSubroutineRoles, state.subroutine)});
    }
    rows.push_back({t::kTasksGroup, Phrase(t::kTaskName, {Number(task)}), value,
                    resident::RoleOf(resident::kTaskRoles, task)});
  }
}

void AddVariables(const VirtualBrick& brick, std::vector<StatusRow>& rows) {
  // The table of roles sets how many variables are listed; the brick must have at least that many.
  for (int variable = 0; variable < static_cast<int>(resident::kVariableRoles.size()); ++variable) {
    rows.push_back({t::kVariablesGroup, Phrase(t::kVariableName, {Number(variable)}),
                    Number(brick.Variables()[static_cast<std::size_t>(variable)]),
                    resident::RoleOf(resident::kVariableRoles, variable)});
  }
}

void AddSensors(const VirtualBrick& brick, std::vector<StatusRow>& rows) {
  for (int sensor = 0; sensor < kSensors; ++sensor) {
    const SensorState& state = brick.Sensors()[static_cast<std::size_t>(sensor)];
    // A type code without a name is shown by its number; RoleOf alone would leave the text before
    // the colon empty.
    const bool named = state.type >= 0 && state.type < kSensorTypes;
    const Phrase type =
        named ? RoleOf(kSensorTypeNames, state.type) : Phrase(t::kSensorType, {Number(state.type)});
    rows.push_back({t::kSensorsGroup, Phrase(t::kSensorName, {Number(sensor)}),
                    Phrase(t::kSensorReading, {type, Number(brick.SensorReading(sensor))}),
                    RoleOf(t::kSensorRoles, sensor)});
  }
}

void AddMotors(const VirtualBrick& brick, std::vector<StatusRow>& rows) {
  for (int motor = 0; motor < kMotors; ++motor) {
    const MotorOutput& output = brick.Motors()[static_cast<std::size_t>(motor)];
    // Direction and power are shown for a motor that is off as well, as in "off, reverse, power
    // 2".
    rows.push_back(
        {t::kMotorsGroup, Phrase(t::kMotorName, {Number(motor)}),
         Phrase(t::kMotorState, {output.on ? t::kOn : t::kOff,
                                 output.forward ? t::kForward : t::kReverse, Number(output.power)}),
         RoleOf(t::kMotorRoles, motor)});
  }
}

// Stopping at the first sound yet to begin relies on the list being in order of start: at 3 s,
// sounds starting at 1, 2.5 and 4 s give two rows.
void AddSounds(const VirtualBrick& brick, std::vector<StatusRow>& rows) {
  for (const SoundPlayed& sound : brick.Sounds()) {
    // Sounds queue behind each other: one is listed once it has begun to play.
    if (sound.start > brick.Now()) break;
    rows.push_back({t::kSoundsGroup, Phrase(t::kSoundName, {Number(sound.sound)}),
                    AtTime(sound.start), RoleOf(t::kSoundRoles, sound.sound)});
  }
  // Halts follow all the sounds and are not merged by time, so a halt at 1 s stands below a sound
  // from 2 s. Task 0 is a real task; only a negative number leaves the role empty.
  for (const StopAllDone& stop : brick.StopAlls()) {
    rows.push_back({t::kSoundsGroup, t::kHalted, AtTime(stop.time),
                    stop.task >= 0 ? Phrase(t::kByTask, {Number(stop.task)}) : NoText()});
  }
}

// The numbers of the blocks a slot holds, runs written as "0-8".
std::string Blocks(const ProgramMemory& memory, int slot, DefinitionKind kind, int count) {
  std::string list;
  // Finds one run of blocks per pass. With blocks 0, 1, 2 and 5 held, the first run ends at 2 and
  // the second is 5 alone, which gives "0-2 5".
  int number = 0;
  while (number < count) {
    if (memory.Code(slot, kind, number) == nullptr) {
      ++number;
      continue;
    }
    const int first = number;
    while (number + 1 < count && memory.Code(slot, kind, number + 1) != nullptr) ++number;
    // Appended piece by piece: a temporary string put in front of another makes GCC 12 at -O3
    // warn of an overlapping copy that cannot happen.
    if (!list.empty()) list += ' ';
    list += std::to_string(first);
    // A run of one block is written as its number alone, "5" and not "5-5".
    if (number > first) list.append("-").append(std::to_string(number));
    // Steps past the run's last block; without this the same run would be found again without end.
    ++number;
  }
  return list;
}

Phrase SlotValue(const std::string& tasks, const std::string& subroutines) {
  // Both lists empty must be tested first, or the next test would take the slot and show "tasks"
  // with no numbers.
  if (tasks.empty() && subroutines.empty()) return t::kEmptySlot;
  if (subroutines.empty()) return Phrase(t::kSlotTasks, {Phrase::Verbatim(tasks)});
  if (tasks.empty()) return Phrase(t::kSlotSubroutines, {Phrase::Verbatim(subroutines)});
  return Phrase(t::kSlotTasksAndSubroutines,
                {Phrase::Verbatim(tasks), Phrase::Verbatim(subroutines)});
}

void AddSlots(const VirtualBrick& brick, std::vector<StatusRow>& rows) {
  for (int slot = 0; slot < kProgramSlots; ++slot) {
    const std::string tasks = Blocks(brick.Memory(), slot, DefinitionKind::Task, kTasks);
    const std::string subroutines =
        Blocks(brick.Memory(), slot, DefinitionKind::Subroutine, kSubroutines);
    // Slots count from 0 in the memory and in SelectedSlot; only the name adds 1, so slot 0 reads
    // "Slot 1".
    rows.push_back({t::kSlotsGroup, Phrase(t::kSlotName, {Number(slot + 1)}),
                    SlotValue(tasks, subroutines),
                    slot == brick.SelectedSlot() ? Phrase(t::kSelected) : NoText()});
  }
}

void AddPen(const PlotterModel& plotter, std::vector<StatusRow>& rows) {
  rows.push_back(
      {t::kPenGroup, t::kPenName, plotter.PenDown() ? t::kPenDown : t::kPenUp, NoText()});
  rows.push_back({t::kPenGroup, t::kEastName, Millimetres(plotter.EastMm()), t::kFromHome});
  rows.push_back({t::kPenGroup, t::kNorthName, Millimetres(plotter.NorthMm()), t::kFromHome});
  rows.push_back(
      {t::kPenGroup, t::kDrawnName, Millimetres(plotter.PenDownMm()), t::kPenDownLength});
}

}  // namespace

std::string SecondsText(SimTime time) {
  char text[32];
  // Converting to seconds as a double keeps the fraction for the rounding: 1.96 s gives "2.0".
  std::snprintf(text, sizeof text, "%.1f", std::chrono::duration<double>(time).count());
  return text;
}

// Sounds and halts add rows in the middle: tasks, motors, sensors and pen keep their positions,
// while each new sound or halt moves the slots and variables one row down.
std::vector<StatusRow> BrickStatusRows(const VirtualBrick& brick, const PlotterModel& plotter) {
  std::vector<StatusRow> rows;
  AddTasks(brick, rows);
  AddMotors(brick, rows);
  AddSensors(brick, rows);
  AddPen(plotter, rows);
  AddSounds(brick, rows);
  AddSlots(brick, rows);
  AddVariables(brick, rows);
  return rows;
}

}  // namespace zevo
