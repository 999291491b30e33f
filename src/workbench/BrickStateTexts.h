// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the virtual brick's state as its window shows it in rows, written once.
#pragma once

#include <array>

namespace zevo::brick_texts {

// The brick's state, group by group.
inline constexpr char kTasksGroup[] = "Tasks";
inline constexpr char kVariablesGroup[] = "Variables";
inline constexpr char kSensorsGroup[] = "Sensors";
inline constexpr char kMotorsGroup[] = "Motors";
inline constexpr char kSoundsGroup[] = "Sounds";
inline constexpr char kSlotsGroup[] = "Program slots";
inline constexpr char kPenGroup[] = "Pen and carriage";

inline constexpr char kRunning[] = "running";
inline constexpr char kStopped[] = "stopped";
inline constexpr char kOn[] = "on";
inline constexpr char kOff[] = "off";
inline constexpr char kForward[] = "forward";
inline constexpr char kReverse[] = "reverse";
inline constexpr char kSelected[] = "selected";
inline constexpr char kEmptySlot[] = "empty";
inline constexpr char kPenDown[] = "pen down";
inline constexpr char kPenUp[] = "pen up";
inline constexpr char kHalted[] = "halted";

inline constexpr std::array<const char*, 3> kSensorRoles{
    "north-south travel counter", "home switches", "east-west travel counter"};
// The built-in sounds 0 to 5, with what each means in ZEVO.
inline constexpr std::array<const char*, 6> kSoundRoles{
    "click",     "beep: homing done", "sweep down", "sweep: block sent", "error: safety stop",
    "fast sweep"};
inline constexpr std::array<const char*, 3> kMotorRoles{"north-south axis", "pen lift",
                                                        "east-west axis"};

}  // namespace zevo::brick_texts
