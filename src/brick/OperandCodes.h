// SPDX-License-Identifier: GPL-3.0-or-later
// The operand sources and comparison codes that the control's operations take and the brick's
// byte code holds: an operand is a source and a value, a test two operands around a comparison.
#pragma once

#include <cstdint>

namespace zevo {

inline constexpr std::int16_t kSourceVariable = 0;
inline constexpr std::int16_t kSourceTimer = 1;
inline constexpr std::int16_t kSourceConstant = 2;
inline constexpr std::int16_t kSourceMotorStatus = 3;
inline constexpr std::int16_t kSourceRandom = 4;
inline constexpr std::int16_t kSourceProgramSlot = 8;
inline constexpr std::int16_t kSourceSensor = 9;  // the sensor's value in its mode
inline constexpr std::int16_t kSourceSensorType = 10;
inline constexpr std::int16_t kSourceSensorMode = 11;
inline constexpr std::int16_t kSourceSensorRaw = 12;
inline constexpr std::int16_t kSourceSensorBoolean = 13;
inline constexpr std::int16_t kSourceClock = 14;    // the brick's clock in minutes
inline constexpr std::int16_t kSourceMessage = 15;  // the last infrared message received

// The first operand compared with the second; If and While take the first three.
inline constexpr std::int16_t kGreaterThan = 0;
inline constexpr std::int16_t kLessThan = 1;
inline constexpr std::int16_t kEqualTo = 2;
inline constexpr std::int16_t kNotEqualTo = 3;

}  // namespace zevo
