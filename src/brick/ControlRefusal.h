// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the compiling control's refusals, shown by the default error box.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "brick/WireMessage.h"

namespace zevo {

// "Task 1" or "Subroutine 0".
std::string DefinitionName(DefinitionKind kind, int number);

// A definition the brick cannot hold: "Task 1 cannot be sent to the brick: " and the reason.
std::string DefinitionRefused(DefinitionKind kind, int number, const std::string& reason);

// What is wrong with one argument or operand, to be completed by AtOperation or Immediately.
std::string ValueOutOfRange(std::string_view what, int value, int lowest, int highest);
std::string MotorListWithoutEncoding(std::string_view list);
std::string SourceWithoutEncoding(int source);
std::string SourceNeedsScratch(int source);

// Reasons, about operation `position` of a definition (its BeginTask or BeginSubroutine is 1).
std::string AtOperation(int position, std::string_view name, const std::string& problem);
std::string NestedTooDeep(int position, std::string_view name);
std::string NoScratchVariable(int position, std::string_view name);
std::string SubroutineCallsSubroutine(int position);
std::string Unmatched(int position, std::string_view name);
std::string NotInsideDefinition(int position, std::string_view name);
std::string Unclosed();
std::string TooBigForMemory(std::size_t bytes, std::size_t memory);

// Calls the control refuses outright.
std::string Immediately(std::string_view name, const std::string& problem);
std::string WrongArguments(std::string_view name);
std::string OnlyInsideDefinition(std::string_view name);
std::string NoDefinitionOpen(std::string_view name);
std::string DefinitionStillOpen(std::string_view name, DefinitionKind kind, int number);
std::string UnknownOperation(int dispId);

}  // namespace zevo
