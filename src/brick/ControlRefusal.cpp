// SPDX-License-Identifier: GPL-3.0-or-later
// Every refusal text of the compiling control, written once.
#include "brick/ControlRefusal.h"

namespace zevo {
namespace {

std::string Operation(int position, std::string_view name) {
  return "operation " + std::to_string(position) + " (" + std::string(name) + ")";
}

}  // namespace

std::string DefinitionName(DefinitionKind kind, int number) {
  return (kind == DefinitionKind::Task ? "Task " : "Subroutine ") + std::to_string(number);
}

std::string DefinitionRefused(DefinitionKind kind, int number, const std::string& reason) {
  return DefinitionName(kind, number) + " cannot be sent to the brick: " + reason;
}

std::string ValueOutOfRange(std::string_view what, int value, int lowest, int highest) {
  return std::string(what) + " " + std::to_string(value) + ", which the brick cannot encode (" +
         std::to_string(lowest) + " to " + std::to_string(highest) + ")";
}

std::string MotorListWithoutEncoding(std::string_view list) {
  return "motor list \"" + std::string(list) +
         "\", which the brick cannot encode (digits 0 to 2, at least one)";
}

std::string SourceWithoutEncoding(int source) {
  return "source kind " + std::to_string(source) + ", which the brick has no encoding for";
}

std::string SourceNeedsScratch(int source) {
  return "source kind " + std::to_string(source) +
         ", which this place takes only inside a task or subroutine (through a scratch variable)";
}

std::string AtOperation(int position, std::string_view name, const std::string& problem) {
  return Operation(position, name) + " has " + problem;
}

std::string NestedTooDeep(int position, std::string_view name) {
  return Operation(position, name) +
         " nests loops deeper than the brick's loop counter and the free scratch variables allow";
}

std::string NoScratchVariable(int position, std::string_view name) {
  return Operation(position, name) + " needs a scratch variable for an operand, and none is free";
}

std::string SubroutineCallsSubroutine(int position) {
  return Operation(position, "CallSubroutine") +
         " calls a subroutine from a subroutine, which the brick cannot do";
}

std::string Unmatched(int position, std::string_view name) {
  return Operation(position, name) + " closes no open If, While or Loop of its kind";
}

std::string NotInsideDefinition(int position, std::string_view name) {
  return Operation(position, name) + " cannot be part of a task or subroutine";
}

std::string Unclosed() {
  return "an If, While or Loop is not closed";
}

std::string TooBigForMemory(std::size_t bytes, std::size_t memory) {
  return "its byte code takes " + std::to_string(bytes) + " bytes, more than the brick's " +
         std::to_string(memory) + " bytes of program memory";
}

std::string Immediately(std::string_view name, const std::string& problem) {
  return std::string(name) + " has " + problem;
}

std::string WrongArguments(std::string_view name) {
  return std::string(name) + " was called with arguments that do not match its parameters";
}

std::string OnlyInsideDefinition(std::string_view name) {
  return std::string(name) + " can only be part of a task or subroutine";
}

std::string NoDefinitionOpen(std::string_view name) {
  return std::string(name) + " was called with no task or subroutine open";
}

std::string DefinitionStillOpen(std::string_view name, DefinitionKind kind, int number) {
  return std::string(name) + " was called while " + DefinitionName(kind, number) +
         " is still open; that definition was dropped and nothing of it was sent";
}

std::string UnknownOperation(int dispId) {
  return "The brick control has no operation with DispID " + std::to_string(dispId);
}

}  // namespace zevo
