// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the virtual brick's state as its window shows it in rows, written once.
#pragma once

#include <array>

#include "host/TableText.h"

namespace zevo::brick_texts {

// The brick's state, group by group.
inline constexpr TableText kTasksGroup = ZEVO_TEXT("BrickStateTexts", "Tasks");
inline constexpr TableText kVariablesGroup = ZEVO_TEXT("BrickStateTexts", "Variables");
inline constexpr TableText kSensorsGroup = ZEVO_TEXT("BrickStateTexts", "Sensors");
inline constexpr TableText kMotorsGroup = ZEVO_TEXT("BrickStateTexts", "Motors");
inline constexpr TableText kSoundsGroup = ZEVO_TEXT("BrickStateTexts", "Sounds");
inline constexpr TableText kSlotsGroup = ZEVO_TEXT("BrickStateTexts", "Program slots");
inline constexpr TableText kPenGroup = ZEVO_TEXT("BrickStateTexts", "Pen and carriage");

inline constexpr TableText kRunning = ZEVO_TEXT("BrickStateTexts", "running");
inline constexpr TableText kStopped = ZEVO_TEXT("BrickStateTexts", "stopped");
inline constexpr TableText kOn = ZEVO_TEXT("BrickStateTexts", "on");
inline constexpr TableText kOff = ZEVO_TEXT("BrickStateTexts", "off");
inline constexpr TableText kForward = ZEVO_TEXT("BrickStateTexts", "forward");
inline constexpr TableText kReverse = ZEVO_TEXT("BrickStateTexts", "reverse");
inline constexpr TableText kSelected = ZEVO_TEXT("BrickStateTexts", "selected");
inline constexpr TableText kEmptySlot = ZEVO_TEXT("BrickStateTexts", "empty");
inline constexpr TableText kPenDown = ZEVO_TEXT("BrickStateTexts", "pen down");
inline constexpr TableText kPenUp = ZEVO_TEXT("BrickStateTexts", "pen up");
inline constexpr TableText kHalted = ZEVO_TEXT("BrickStateTexts", "halted");

// The rows' names; %1 the number.
inline constexpr TableText kTaskName = ZEVO_TEXT("BrickStateTexts", "task %1");
inline constexpr TableText kVariableName = ZEVO_TEXT("BrickStateTexts", "variable %1");
inline constexpr TableText kSensorName = ZEVO_TEXT("BrickStateTexts", "sensor %1");
inline constexpr TableText kMotorName = ZEVO_TEXT("BrickStateTexts", "motor %1");
inline constexpr TableText kSoundName = ZEVO_TEXT("BrickStateTexts", "sound %1");
// %1 the slot as the user counts it, 1 to 5.
inline constexpr TableText kSlotName = ZEVO_TEXT("BrickStateTexts", "Slot %1");
inline constexpr TableText kPenName = ZEVO_TEXT("BrickStateTexts", "pen");
inline constexpr TableText kEastName = ZEVO_TEXT("BrickStateTexts", "east");
inline constexpr TableText kNorthName = ZEVO_TEXT("BrickStateTexts", "north");
inline constexpr TableText kDrawnName = ZEVO_TEXT("BrickStateTexts", "drawn");

// The rows' values. %1 the subroutine's number, %2 its role.
inline constexpr TableText kRunningInSubroutine =
    ZEVO_TEXT("BrickStateTexts", "running, in subroutine %1 (%2)");
// %1 the sensor's type, %2 its reading.
inline constexpr TableText kSensorReading = ZEVO_TEXT("BrickStateTexts", "%1: %2");
// %1 a type code without a name.
inline constexpr TableText kSensorType = ZEVO_TEXT("BrickStateTexts", "type %1");
// %1 on or off, %2 forward or reverse, %3 the power level.
inline constexpr TableText kMotorState = ZEVO_TEXT("BrickStateTexts", "%1, %2, power %3");
// %1 simulated seconds.
inline constexpr TableText kAtTime = ZEVO_TEXT("BrickStateTexts", "at %1 s");
// %1 the numbers of the blocks, runs written as "0-8".
inline constexpr TableText kSlotTasks = ZEVO_TEXT("BrickStateTexts", "tasks %1");
inline constexpr TableText kSlotSubroutines = ZEVO_TEXT("BrickStateTexts", "subroutines %1");
inline constexpr TableText kSlotTasksAndSubroutines =
    ZEVO_TEXT("BrickStateTexts", "tasks %1; subroutines %2");
// %1 millimetres with one decimal.
inline constexpr TableText kMillimetres = ZEVO_TEXT("BrickStateTexts", "%1 mm");

// The rows' roles. %1 the task that halted the brick.
inline constexpr TableText kByTask = ZEVO_TEXT("BrickStateTexts", "by task %1");
inline constexpr TableText kFromHome = ZEVO_TEXT("BrickStateTexts", "from home");
inline constexpr TableText kPenDownLength = ZEVO_TEXT("BrickStateTexts", "pen-down length");

inline constexpr std::array<TableText, 3> kSensorRoles{
    ZEVO_TEXT("BrickStateTexts", "north-south travel counter"),
    ZEVO_TEXT("BrickStateTexts", "home switches"),
    ZEVO_TEXT("BrickStateTexts", "east-west travel counter")};
// The built-in sounds 0 to 5, with what each means in ZEVO.
inline constexpr std::array<TableText, 6> kSoundRoles{
    ZEVO_TEXT("BrickStateTexts", "click"),
    ZEVO_TEXT("BrickStateTexts", "beep: homing done"),
    ZEVO_TEXT("BrickStateTexts", "sweep down"),
    ZEVO_TEXT("BrickStateTexts", "sweep: block sent"),
    ZEVO_TEXT("BrickStateTexts", "error: safety stop"),
    ZEVO_TEXT("BrickStateTexts", "fast sweep")};
inline constexpr std::array<TableText, 3> kMotorRoles{
    ZEVO_TEXT("BrickStateTexts", "north-south axis"), ZEVO_TEXT("BrickStateTexts", "pen lift"),
    ZEVO_TEXT("BrickStateTexts", "east-west axis")};

}  // namespace zevo::brick_texts
