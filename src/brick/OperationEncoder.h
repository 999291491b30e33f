// SPDX-License-Identifier: GPL-3.0-or-later
// Turns one operation of the brick control that is not control flow into byte-code
// instructions: the body of a definition, or a message that acts on the brick at once.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "brick/BrickOperation.h"
#include "brick/InstructionSet.h"
#include "host/Phrase.h"

namespace zevo {

// An argument the brick has no encoding for; text completes AtOperation or Immediately.
struct OperandProblem {
  Phrase text;
};

// An operand as the brick encodes it.
struct Operand {
  int source;
  int argument;
};

// Gives a scratch variable to carry an operand of `source` that the place cannot take, or throws.
using ScratchProvider = std::function<int(int source)>;

// The operand (source kind, value); throws OperandProblem for an unknown source or argument.
Operand CheckedOperand(int source, int value);
// what: the kind of argument, as the refusal names it.
int CheckedNumber(const Phrase& what, int value, int lowest, int highest);
// Motor bits of a motor list ("0", "02", ...); throws OperandProblem.
int MotorBits(std::string_view list);

// The instructions of an operation; empty for control flow and the definition brackets.
// Throws OperandProblem.
std::vector<Instruction> EncodeOperation(const BrickOperation& operation,
                                         const ScratchProvider& scratch);

}  // namespace zevo
