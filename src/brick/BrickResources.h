// SPDX-License-Identifier: GPL-3.0-or-later
// What the brick holds: slots, tasks, subroutines, variables, timers, sensors, motors, sounds and
// program memory.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "host/TableText.h"

namespace zevo {

inline constexpr int kProgramSlots = 5;
inline constexpr int kTasks = 10;
inline constexpr int kSubroutines = 8;
inline constexpr int kVariables = 32;
inline constexpr int kTimers = 4;
inline constexpr int kSensors = 3;
// Sensor type codes 0 to 4, and the name of each as listings and the brick window show it.
inline constexpr int kSensorTypes = 5;
inline constexpr std::array<TableText, kSensorTypes> kSensorTypeNames{
    ZEVO_TEXT("BrickResources", "raw"), ZEVO_TEXT("BrickResources", "touch"),
    ZEVO_TEXT("BrickResources", "temperature"), ZEVO_TEXT("BrickResources", "light"),
    ZEVO_TEXT("BrickResources", "rotation")};
inline constexpr int kMotors = 3;
// Power levels 0 to 7.
inline constexpr int kHighestPower = 7;
// The built-in sounds 0 to 5.
inline constexpr int kSystemSounds = 6;
// Byte code of all slots together.
inline constexpr std::size_t kProgramMemory = 6144;
// A Wait counts in ticks of this many milliseconds.
inline constexpr int kWaitTickMs = 10;

}  // namespace zevo
