// SPDX-License-Identifier: GPL-3.0-or-later
// The compiling control's refusals as phrases of its text table, shown by the default error box:
// each host words them in its own language, zevoc in English.
#pragma once

#include <cstddef>
#include <string_view>

#include "brick/DefinitionKind.h"
#include "host/Phrase.h"

namespace zevo {

// A definition the brick cannot hold: "Task 1 cannot be sent to the brick: " and the reason.
Phrase DefinitionRefused(DefinitionKind kind, int number, Phrase reason);

// What is wrong with one argument or operand, to be completed by AtOperation or Immediately.
// what: a kind of argument of the table, or a source kind's listing name.
Phrase ValueOutOfRange(Phrase what, int value, int lowest, int highest);
Phrase MotorListWithoutEncoding(std::string_view list);
Phrase SourceWithoutEncoding(int source);
Phrase SourceNeedsScratch(int source);

// Reasons, about operation `position` of a definition (its BeginTask or BeginSubroutine is 1).
Phrase AtOperation(int position, std::string_view name, Phrase problem);
Phrase NestedTooDeep(int position, std::string_view name);
Phrase NoScratchVariable(int position, std::string_view name);
Phrase SubroutineCallsSubroutine(int position);
Phrase Unmatched(int position, std::string_view name);
Phrase NotInsideDefinition(int position, std::string_view name);
Phrase Unclosed();
Phrase TooBigForMemory(std::size_t bytes, std::size_t memory);

// Calls the control refuses outright.
Phrase Immediately(std::string_view name, Phrase problem);
Phrase WrongArguments(std::string_view name);
Phrase OnlyInsideDefinition(std::string_view name);
Phrase NoDefinitionOpen(std::string_view name);
Phrase DefinitionStillOpen(std::string_view name, DefinitionKind kind, int number);
Phrase UnknownOperation(int dispId);

}  // namespace zevo
