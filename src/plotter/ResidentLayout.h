// SPDX-License-Identifier: GPL-3.0-or-later
// The resident plotter program's layout: the numbers and roles of its tasks, subroutines and
// variables, and the subroutine that each drawing record calls.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include "brick/BrickResources.h"
#include "brick/KeptVariables.h"
#include "host/TableText.h"
#include "language/RecordCodes.h"

namespace zevo::resident {

// Tasks.
inline constexpr std::int16_t kStartUpTask = 0;
inline constexpr std::int16_t kDrawingTask = 1;
inline constexpr std::int16_t kHomingMotor2Task = 2;
inline constexpr std::int16_t kHomingMotor0Task = 3;
inline constexpr std::int16_t kSwitchTask = 4;
inline constexpr std::int16_t kTravelLimitTask = 5;
inline constexpr std::int16_t kDistanceTask = 6;
inline constexpr std::int16_t kPulsesMotor2Task = 7;
inline constexpr std::int16_t kPulsesMotor0Task = 8;

// Subroutines.
inline constexpr std::int16_t kForwardSubroutine = 0;
inline constexpr std::int16_t kLeftSubroutine = 1;
inline constexpr std::int16_t kRightSubroutine = 2;
inline constexpr std::int16_t kPenSubroutine = 3;
inline constexpr std::int16_t kDirectionSubroutine = 4;

// Variables.
inline constexpr std::int16_t kArgument = 0;
inline constexpr std::int16_t kHeading = 1;
inline constexpr std::int16_t kCountsPerUnit = 2;
inline constexpr std::int16_t kMotor2HomeFlag = 5;
inline constexpr std::int16_t kMotor0HomeFlag = 6;
inline constexpr std::int16_t kBothHome = 7;
inline constexpr std::int16_t kHomeFlagsProduct = 8;
inline constexpr std::int16_t kUnitsOnSensor2 = 9;
inline constexpr std::int16_t kUnitsOnSensor0 = 10;
inline constexpr std::int16_t kRequestedSquared = 11;
inline constexpr std::int16_t kAngleOffAxis = 13;
inline constexpr std::int16_t kTravelledSquared = 14;
inline constexpr std::int16_t kDistanceStep2 = 15;
inline constexpr std::int16_t kDistanceStep0 = 16;
inline constexpr std::int16_t kSensor2AtStart = 17;
inline constexpr std::int16_t kSensor0AtStart = 18;
inline constexpr std::int16_t kFasterMotor = 19;
inline constexpr std::int16_t kMotor2Slope = 22;
inline constexpr std::int16_t kMotor0Slope = 23;
inline constexpr std::int16_t kSlopeExchange = 24;

// Sounds.
inline constexpr std::int16_t kHomingDoneSound = 1;
inline constexpr std::int16_t kSafetyStopSound = 4;

// One numbered block or variable and what it is for, as the brick window shows it.
struct Role {
  std::int16_t number;
  TableText role;
};

inline constexpr TableText kNotUsed = ZEVO_TEXT("ResidentLayout", "not used");

inline constexpr std::array<Role, 9> kTaskRoles{{
    {kStartUpTask, ZEVO_TEXT("ResidentLayout", "start-up")},
    {kDrawingTask, ZEVO_TEXT("ResidentLayout", "drawing")},
    {kHomingMotor2Task, ZEVO_TEXT("ResidentLayout", "homing motor 2")},
    {kHomingMotor0Task, ZEVO_TEXT("ResidentLayout", "homing motor 0")},
    {kSwitchTask, ZEVO_TEXT("ResidentLayout", "switch")},
    {kTravelLimitTask, ZEVO_TEXT("ResidentLayout", "travel limits")},
    {kDistanceTask, ZEVO_TEXT("ResidentLayout", "distance")},
    {kPulsesMotor2Task, ZEVO_TEXT("ResidentLayout", "pulses motor 2")},
    {kPulsesMotor0Task, ZEVO_TEXT("ResidentLayout", "pulses motor 0")},
}};

inline constexpr std::array<Role, 5> kSubroutineRoles{{
    {kForwardSubroutine, ZEVO_TEXT("ResidentLayout", "forward")},
    {kLeftSubroutine, ZEVO_TEXT("ResidentLayout", "left")},
    {kRightSubroutine, ZEVO_TEXT("ResidentLayout", "right")},
    {kPenSubroutine, ZEVO_TEXT("ResidentLayout", "pen")},
    {kDirectionSubroutine, ZEVO_TEXT("ResidentLayout", "direction")},
}};

// Variables 0 to 24; those above are left to the control's scratch use (kScratchVariables).
inline constexpr std::array<Role, 25> kVariableRoles{{
    {kArgument, ZEVO_TEXT("ResidentLayout", "argument of the called subroutine")},
    {kHeading, ZEVO_TEXT("ResidentLayout", "heading in degrees")},
    {kCountsPerUnit, ZEVO_TEXT("ResidentLayout", "counts per unit (14)")},
    {3, kNotUsed},
    {4, kNotUsed},
    {kMotor2HomeFlag, ZEVO_TEXT("ResidentLayout", "flag: motor 2's home switch closed")},
    {kMotor0HomeFlag, ZEVO_TEXT("ResidentLayout", "flag: motor 0's home switch closed")},
    {kBothHome, ZEVO_TEXT("ResidentLayout", "both home switches closed")},
    {kHomeFlagsProduct, ZEVO_TEXT("ResidentLayout", "product of variables 5 and 6")},
    {kUnitsOnSensor2, ZEVO_TEXT("ResidentLayout", "units travelled on sensor 2 in this move")},
    {kUnitsOnSensor0, ZEVO_TEXT("ResidentLayout", "units travelled on sensor 0 in this move")},
    {kRequestedSquared, ZEVO_TEXT("ResidentLayout", "requested distance squared")},
    {12, kNotUsed},
    {kAngleOffAxis, ZEVO_TEXT("ResidentLayout", "angle off the nearer motor axis")},
    {kTravelledSquared, ZEVO_TEXT("ResidentLayout", "distance travelled squared")},
    {kDistanceStep2, ZEVO_TEXT("ResidentLayout", "distance task: intermediate")},
    {kDistanceStep0, ZEVO_TEXT("ResidentLayout", "distance task: intermediate")},
    {kSensor2AtStart, ZEVO_TEXT("ResidentLayout", "sensor 2 at the start of the move")},
    {kSensor0AtStart, ZEVO_TEXT("ResidentLayout", "sensor 0 at the start of the move")},
    {kFasterMotor, ZEVO_TEXT("ResidentLayout", "faster motor: 1 = motor 0, 2 = motor 2")},
    {20, kNotUsed},
    {21, kNotUsed},
    {kMotor2Slope, ZEVO_TEXT("ResidentLayout", "on count of motor 2, off count of motor 0")},
    {kMotor0Slope, ZEVO_TEXT("ResidentLayout", "on count of motor 0, off count of motor 2")},
    {kSlopeExchange, ZEVO_TEXT("ResidentLayout", "exchanging variables 22 and 23")},
}};

// The scratch variables the control gives the resident program when it compiles it, which the
// program names nowhere: each pulse task counts its motor's on and off passes down in one.
struct ScratchVariable {
  std::int16_t task;
  std::int16_t variable;
};

inline constexpr std::array<ScratchVariable, 2> kScratchVariables{{
    {kPulsesMotor2Task, 31},
    {kPulsesMotor0Task, 30},
}};

// The subroutine that "Download" calls for each drawing record, with the record's argument in
// the argument variable.
struct RecordCall {
  std::string_view code;
  std::int16_t subroutine;
};

inline constexpr std::array<RecordCall, 5> kRecordCalls{{
    {record_code::kForward, kForwardSubroutine},
    {record_code::kLeft, kLeftSubroutine},
    {record_code::kRight, kRightSubroutine},
    {record_code::kPen, kPenSubroutine},
    {record_code::kDirection, kDirectionSubroutine},
}};

// The role of number in roles, or an empty text for a number the program gives none.
template <std::size_t N>
constexpr TableText RoleOf(const std::array<Role, N>& roles, int number) {
  for (const Role& entry : roles) {
    if (entry.number == number) return entry.role;
  }
  return {"ResidentLayout", ""};
}

// Whether the resident program names the variable in its operations.
constexpr bool UsesVariable(int variable) {
  const TableText role = RoleOf(kVariableRoles, variable);
  return !role.English().empty() && role != kNotUsed;
}

// Every variable of the resident program, named or scratch, for a control that downloads into a
// brick that may have kept the program from an earlier session.
inline KeptVariables ProgramVariables() {
  KeptVariables kept;
  for (int variable = 0; variable < kVariables; ++variable) {
    if (UsesVariable(variable)) kept.used.set(static_cast<std::size_t>(variable));
  }
  for (const ScratchVariable& scratch : kScratchVariables) {
    kept.used.set(static_cast<std::size_t>(scratch.variable));
    kept.scratch.push_back({DefinitionKind::Task, scratch.task, scratch.variable});
  }
  return kept;
}

namespace layout_check {

// Each table lists its numbers in order from 0, within what the brick holds.
template <std::size_t N>
constexpr bool Numbered(const std::array<Role, N>& roles, int limit) {
  for (std::size_t i = 0; i < N; ++i) {
    if (roles[i].number != static_cast<int>(i) || roles[i].number >= limit) return false;
  }
  return true;
}

}  // namespace layout_check

static_assert(layout_check::Numbered(kTaskRoles, kTasks));
static_assert(layout_check::Numbered(kSubroutineRoles, kSubroutines));
static_assert(layout_check::Numbered(kVariableRoles, kVariables));

}  // namespace zevo::resident
