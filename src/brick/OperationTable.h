// SPDX-License-Identifier: GPL-3.0-or-later
// The 34 operations of the brick control: names, DispIDs, arguments and results, in one table.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "brick/OperandCodes.h"

namespace zevo {

enum class DispId : int {
  EndTask = 6,
  StartTask = 14,
  StopTask = 15,
  HaltAll = 16,
  MotorsOn = 17,
  MotorsOff = 18,
  SetForward = 19,
  SetReverse = 20,
  SetPower = 21,
  OpenLink = 22,
  PlaySystemSound = 24,
  SetVariable = 25,
  AddToVariable = 27,
  SubtractFromVariable = 28,
  DivideVariable = 29,
  MultiplyVariable = 30,
  LinkConfirm = 37,
  BeginTask = 39,
  BeginSubroutine = 40,
  EndSubroutine = 41,
  SetSensorType = 42,
  ClearSensorValue = 44,
  SelectProgram = 48,
  Else = 51,
  EndIf = 52,
  EndLoop = 53,
  EndWhile = 54,
  If = 55,
  While = 56,
  Wait = 59,
  Loop = 60,
  CallSubroutine = 61,
  BrickAlive = 77,
  LinkQuery = 79,
};

// Properties of the control, written by a property write with their DispID.
enum class PropertyId : int { ComPortNo = 1, LinkType = 2, BrickKind = 3 };

// An argument is a 16-bit signed integer, or a motor list ("0", "1", "2", "02") passed as text.
using BrickArgument = std::variant<std::int16_t, std::string>;

enum class ArgumentKind { Integer, MotorList };
enum class ResultKind { Boolean, Integer };
// Inside: only within an open task or subroutine definition. Immediate: acts on the brick at once.
enum class Placement { Inside, Immediate, InsideOrImmediate };

struct OperationInfo {
  std::string_view name;
  DispId dispId;
  std::array<ArgumentKind, 5> argumentKinds;
  int argumentCount;
  ResultKind result;
  Placement placement;
};

// The table in DispID order.
const std::array<OperationInfo, 34>& Operations();

// The row of an operation; nullopt for a DispID that is not one of the 34.
std::optional<OperationInfo> FindOperation(int dispId);

}  // namespace zevo
