// What the brick holds: slots, tasks, subroutines, variables, sensors, motors and program memory.
#pragma once

#include <cstddef>

namespace zevo {

inline constexpr int kProgramSlots = 5;
inline constexpr int kTasks = 10;
inline constexpr int kSubroutines = 8;
inline constexpr int kVariables = 32;
inline constexpr int kSensors = 3;
inline constexpr int kMotors = 3;
// Byte code of all slots together.
inline constexpr std::size_t kProgramMemory = 6144;
// A Wait counts in ticks of this many milliseconds.
inline constexpr int kWaitTickMs = 10;

}  // namespace zevo
