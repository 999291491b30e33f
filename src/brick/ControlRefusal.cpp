// SPDX-License-Identifier: GPL-3.0-or-later
// Every refusal of the compiling control, built from its text table: the pieces nest as phrases,
// so that the window words each in the user's language; names and numbers go in as they are.
#include "brick/ControlRefusal.h"

#include <string>
#include <utility>

#include "brick/ControlRefusalTexts.h"

namespace zevo {
namespace {

namespace t = refusal_texts;

// Builds the control's refusals by filling table texts with numbers, verbatim names and other
// phrases. A problem with one argument is wrapped by AtOperation or Immediately, and a reason
// about a definition is wrapped by DefinitionRefused, so the full sentence grows from the inside
// out. The functions only return a phrase; raising it is up to the caller. The order of each
// argument list must match the numbering of the placeholders in its text.
Phrase Name(std::string_view name) {
  return Phrase::Verbatim(std::string(name));
}

// A reason about one operation, whose place and name the text's %1 and %2 take.
Phrase AboutOperation(const TableText& text, int position, std::string_view name) {
  return Phrase(text, {Phrase::Number(position), Name(name)});
}

// "Task 1" or "Subroutine 0".
Phrase DefinitionName(DefinitionKind kind, int number) {
  // Any kind other than Task is worded as a subroutine, so a further DefinitionKind would need its
  // own case here.
  return Phrase(kind == DefinitionKind::Task ? t::kTaskName : t::kSubroutineName,
                {Phrase::Number(number)});
}

}  // namespace

Phrase DefinitionRefused(DefinitionKind kind, int number, Phrase reason) {
  // Around AtOperation(3, "MotorsOn", ...) for Task 1, the English text starts "Task 1 cannot be
  // sent to the brick: operation 3 (MotorsOn) has ".
  return Phrase(t::kDefinitionRefused, {DefinitionName(kind, number), std::move(reason)});
}

Phrase ValueOutOfRange(Phrase what, int value, int lowest, int highest) {
  // With kPower, 9, 0 and 7 this reads "power 9, which the brick cannot encode (0 to 7)"; it is a
  // fragment without a subject until it is wrapped.
  return Phrase(t::kValueOutOfRange, {std::move(what), Phrase::Number(value),
                                      Phrase::Number(lowest), Phrase::Number(highest)});
}

Phrase MotorListWithoutEncoding(std::string_view list) {
  return Phrase(t::kMotorListWithoutEncoding, {Name(list)});
}

Phrase SourceWithoutEncoding(int source) {
  return Phrase(t::kSourceWithoutEncoding, {Phrase::Number(source)});
}

Phrase SourceNeedsScratch(int source) {
  return Phrase(t::kSourceNeedsScratch, {Phrase::Number(source)});
}

Phrase AtOperation(int position, std::string_view name, Phrase problem) {
  return Phrase(t::kAtOperation, {Phrase::Number(position), Name(name), std::move(problem)});
}

Phrase NestedTooDeep(int position, std::string_view name) {
  return AboutOperation(t::kNestedTooDeep, position, name);
}

Phrase NoScratchVariable(int position, std::string_view name) {
  return AboutOperation(t::kNoScratchVariable, position, name);
}

Phrase SubroutineCallsSubroutine(int position) {
  // Only one operation can cause this refusal, so its name is fixed and the caller passes just the
  // position.
  return AboutOperation(t::kSubroutineCallsSubroutine, position, "CallSubroutine");
}

Phrase Unmatched(int position, std::string_view name) {
  return AboutOperation(t::kUnmatched, position, name);
}

Phrase NotInsideDefinition(int position, std::string_view name) {
  return AboutOperation(t::kNotInsideDefinition, position, name);
}

Phrase Unclosed() {
  // The text has no placeholders, so it converts to a phrase without arguments.
  return t::kUnclosed;
}

Phrase TooBigForMemory(std::size_t bytes, std::size_t memory) {
  return Phrase(t::kTooBigForMemory, {Phrase::Number(static_cast<long long>(bytes)),
                                      Phrase::Number(static_cast<long long>(memory))});
}

Phrase Immediately(std::string_view name, Phrase problem) {
  return Phrase(t::kImmediately, {Name(name), std::move(problem)});
}

Phrase WrongArguments(std::string_view name) {
  return Phrase(t::kWrongArguments, {Name(name)});
}

Phrase OnlyInsideDefinition(std::string_view name) {
  return Phrase(t::kOnlyInsideDefinition, {Name(name)});
}

Phrase NoDefinitionOpen(std::string_view name) {
  return Phrase(t::kNoDefinitionOpen, {Name(name)});
}

Phrase DefinitionStillOpen(std::string_view name, DefinitionKind kind, int number) {
  // The first name is the call that was refused, the second the definition it interrupted, as in
  // "BeginTask was called while Task 1 is still open".
  return Phrase(t::kDefinitionStillOpen, {Name(name), DefinitionName(kind, number)});
}

Phrase UnknownOperation(int dispId) {
  return Phrase(t::kUnknownOperation, {Phrase::Number(dispId)});
}

}  // namespace zevo
