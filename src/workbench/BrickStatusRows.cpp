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

template <typename Text, std::size_t N>
std::string RoleOf(const std::array<Text, N>& roles, int index) {
  return index >= 0 && index < static_cast<int>(N)
             ? std::string(roles[static_cast<std::size_t>(index)])
             : "";
}

std::string Millimetres(double mm) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f mm", mm);
  return text;
}

void AddTasks(const VirtualBrick& brick, std::vector<StatusRow>& rows) {
  for (int task = 0; task < kTasks; ++task) {
    const TaskState& state = brick.Tasks()[static_cast<std::size_t>(task)];
    std::string value = state.running ? t::kRunning : t::kStopped;
    if (state.running && state.subroutine >= 0) {
      value += ", in subroutine " + std::to_string(state.subroutine) + " (" +
               std::string(resident::RoleOf(resident::kSubroutineRoles, state.subroutine)) + ")";
    }
    rows.push_back({t::kTasksGroup, "task " + std::to_string(task), value,
                    std::string(resident::RoleOf(resident::kTaskRoles, task))});
  }
}

void AddVariables(const VirtualBrick& brick, std::vector<StatusRow>& rows) {
  for (int variable = 0; variable < static_cast<int>(resident::kVariableRoles.size()); ++variable) {
    rows.push_back({t::kVariablesGroup, "variable " + std::to_string(variable),
                    std::to_string(brick.Variables()[static_cast<std::size_t>(variable)]),
                    std::string(resident::RoleOf(resident::kVariableRoles, variable))});
  }
}

void AddSensors(const VirtualBrick& brick, std::vector<StatusRow>& rows) {
  for (int sensor = 0; sensor < kSensors; ++sensor) {
    const SensorState& state = brick.Sensors()[static_cast<std::size_t>(sensor)];
    const std::string type = RoleOf(kSensorTypeNames, state.type);
    rows.push_back({t::kSensorsGroup, "sensor " + std::to_string(sensor),
                    (type.empty() ? "type " + std::to_string(state.type) : type) + ": " +
                        std::to_string(brick.SensorReading(sensor)),
                    RoleOf(t::kSensorRoles, sensor)});
  }
}

void AddMotors(const VirtualBrick& brick, std::vector<StatusRow>& rows) {
  for (int motor = 0; motor < kMotors; ++motor) {
    const MotorOutput& output = brick.Motors()[static_cast<std::size_t>(motor)];
    rows.push_back({t::kMotorsGroup, "motor " + std::to_string(motor),
                    std::string(output.on ? t::kOn : t::kOff) + ", " +
                        (output.forward ? t::kForward : t::kReverse) + ", power " +
                        std::to_string(output.power),
                    RoleOf(t::kMotorRoles, motor)});
  }
}

void AddSounds(const VirtualBrick& brick, std::vector<StatusRow>& rows) {
  for (const SoundPlayed& sound : brick.Sounds()) {
    // Sounds queue behind each other: one is listed once it has begun to play.
    if (sound.start > brick.Now()) break;
    rows.push_back({t::kSoundsGroup, "sound " + std::to_string(sound.sound),
                    "at " + SecondsText(sound.start) + " s", RoleOf(t::kSoundRoles, sound.sound)});
  }
  for (const StopAllDone& stop : brick.StopAlls()) {
    rows.push_back({t::kSoundsGroup, t::kHalted, "at " + SecondsText(stop.time) + " s",
                    stop.task >= 0 ? "by task " + std::to_string(stop.task) : ""});
  }
}

// The numbers of the blocks a slot holds, runs written as "0-8".
std::string Blocks(const ProgramMemory& memory, int slot, DefinitionKind kind, int count) {
  std::string list;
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
    if (number > first) list.append("-").append(std::to_string(number));
    ++number;
  }
  return list;
}

void AddSlots(const VirtualBrick& brick, std::vector<StatusRow>& rows) {
  for (int slot = 0; slot < kProgramSlots; ++slot) {
    const std::string tasks = Blocks(brick.Memory(), slot, DefinitionKind::Task, kTasks);
    const std::string subroutines =
        Blocks(brick.Memory(), slot, DefinitionKind::Subroutine, kSubroutines);
    std::string value;
    if (!tasks.empty()) value = "tasks " + tasks;
    if (!subroutines.empty())
      value.append(value.empty() ? "" : "; ").append("subroutines " + subroutines);
    rows.push_back({t::kSlotsGroup, "Slot " + std::to_string(slot + 1),
                    value.empty() ? t::kEmptySlot : value,
                    slot == brick.SelectedSlot() ? t::kSelected : ""});
  }
}

void AddPen(const PlotterModel& plotter, std::vector<StatusRow>& rows) {
  rows.push_back({t::kPenGroup, "pen", plotter.PenDown() ? t::kPenDown : t::kPenUp, ""});
  rows.push_back({t::kPenGroup, "east", Millimetres(plotter.EastMm()), "from home"});
  rows.push_back({t::kPenGroup, "north", Millimetres(plotter.NorthMm()), "from home"});
  rows.push_back({t::kPenGroup, "drawn", Millimetres(plotter.PenDownMm()), "pen-down length"});
}

}  // namespace

std::string SecondsText(SimTime time) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", std::chrono::duration<double>(time).count());
  return text;
}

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
