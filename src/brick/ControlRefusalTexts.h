// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the compiling control's refusals. A refusal is one phrase whose pieces nest: the
// definition's name, then the reason, which may name an operation and what is wrong with one of
// its arguments; names of operations and source kinds and every number fill placeholders as they
// are.
#pragma once

#include "host/TableText.h"

namespace zevo::refusal_texts {

// %1 the definition's number.
inline constexpr TableText kTaskName = ZEVO_TEXT("ControlRefusalTexts", "Task %1");
inline constexpr TableText kSubroutineName = ZEVO_TEXT("ControlRefusalTexts", "Subroutine %1");

// %1 the definition (kTaskName, kSubroutineName), %2 the reason (below).
inline constexpr TableText kDefinitionRefused =
    ZEVO_TEXT("ControlRefusalTexts", "%1 cannot be sent to the brick: %2");

// Reasons about one operation of a definition: %1 its place (its BeginTask or BeginSubroutine is
// 1), %2 the operation's name.
// %3 what is wrong with an argument (a problem below).
inline constexpr TableText kAtOperation =
    ZEVO_TEXT("ControlRefusalTexts", "operation %1 (%2) has %3");
inline constexpr TableText kNestedTooDeep =
    ZEVO_TEXT("ControlRefusalTexts",
              "operation %1 (%2) nests loops deeper than the brick's loop counter and the free "
              "scratch variables allow");
inline constexpr TableText kNoScratchVariable =
    ZEVO_TEXT("ControlRefusalTexts",
              "operation %1 (%2) needs a scratch variable for an operand, and none is free");
inline constexpr TableText kSubroutineCallsSubroutine =
    ZEVO_TEXT("ControlRefusalTexts",
              "operation %1 (%2) calls a subroutine from a subroutine, which the brick cannot do");
inline constexpr TableText kUnmatched = ZEVO_TEXT(
    "ControlRefusalTexts", "operation %1 (%2) closes no open If, While or Loop of its kind");
inline constexpr TableText kNotInsideDefinition =
    ZEVO_TEXT("ControlRefusalTexts", "operation %1 (%2) cannot be part of a task or subroutine");

// Reasons about the whole definition.
inline constexpr TableText kUnclosed =
    ZEVO_TEXT("ControlRefusalTexts", "an If, While or Loop is not closed");
// %1 the bytes of the definition's code, %2 the brick's program memory in bytes.
inline constexpr TableText kTooBigForMemory =
    ZEVO_TEXT("ControlRefusalTexts",
              "its byte code takes %1 bytes, more than the brick's %2 bytes of program memory");

// What is wrong with one argument or operand, completing kAtOperation or kImmediately.
// %1 what the argument is (a kind below, or the source kind's listing name), %2 its value, %3 and
// %4 the range the brick can encode.
inline constexpr TableText kValueOutOfRange =
    ZEVO_TEXT("ControlRefusalTexts", "%1 %2, which the brick cannot encode (%3 to %4)");
// %1 the motor list as written.
inline constexpr TableText kMotorListWithoutEncoding =
    ZEVO_TEXT("ControlRefusalTexts",
              "motor list \"%1\", which the brick cannot encode (digits 0 to 2, at least one)");
// %1 the source kind's number.
inline constexpr TableText kSourceWithoutEncoding =
    ZEVO_TEXT("ControlRefusalTexts", "source kind %1, which the brick has no encoding for");
inline constexpr TableText kSourceNeedsScratch =
    ZEVO_TEXT("ControlRefusalTexts",
              "source kind %1, which this place takes only inside a task or subroutine (through a "
              "scratch variable)");

// The kinds of argument that kValueOutOfRange names.
inline constexpr TableText kVariable = ZEVO_TEXT("ControlRefusalTexts", "variable");
inline constexpr TableText kTask = ZEVO_TEXT("ControlRefusalTexts", "task");
inline constexpr TableText kSubroutine = ZEVO_TEXT("ControlRefusalTexts", "subroutine");
inline constexpr TableText kSound = ZEVO_TEXT("ControlRefusalTexts", "sound");
inline constexpr TableText kSensor = ZEVO_TEXT("ControlRefusalTexts", "sensor");
inline constexpr TableText kSensorType = ZEVO_TEXT("ControlRefusalTexts", "sensor type");
inline constexpr TableText kPower = ZEVO_TEXT("ControlRefusalTexts", "power");
inline constexpr TableText kComparisonCode = ZEVO_TEXT("ControlRefusalTexts", "comparison code");
inline constexpr TableText kProgramSlot = ZEVO_TEXT("ControlRefusalTexts", "program slot");

// Calls the control refuses outright: %1 the operation's name.
// %2 what is wrong with an argument (a problem above).
inline constexpr TableText kImmediately = ZEVO_TEXT("ControlRefusalTexts", "%1 has %2");
inline constexpr TableText kWrongArguments = ZEVO_TEXT(
    "ControlRefusalTexts", "%1 was called with arguments that do not match its parameters");
inline constexpr TableText kOnlyInsideDefinition =
    ZEVO_TEXT("ControlRefusalTexts", "%1 can only be part of a task or subroutine");
inline constexpr TableText kNoDefinitionOpen =
    ZEVO_TEXT("ControlRefusalTexts", "%1 was called with no task or subroutine open");
// %2 the definition that was open (kTaskName, kSubroutineName).
inline constexpr TableText kDefinitionStillOpen =
    ZEVO_TEXT("ControlRefusalTexts",
              "%1 was called while %2 is still open; that definition was dropped and nothing of "
              "it was sent");
// %1 the number asked for.
inline constexpr TableText kUnknownOperation =
    ZEVO_TEXT("ControlRefusalTexts", "The brick control has no operation with DispID %1");

}  // namespace zevo::refusal_texts
