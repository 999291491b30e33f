// SPDX-License-Identifier: GPL-3.0-or-later
// Evaluates brick operations the way the brick runs them, for the data tests of the plotter.
#include "BlockEvaluator.h"

#include <stdexcept>

#include "brick/ControlListing.h"

namespace zevo::test {
namespace {

// A missing argument or one of another type throws, so a malformed operation fails the test
// instead of yielding a made-up number.
std::int32_t Integer(const BrickOperation& operation, std::size_t index) {
  return std::get<std::int16_t>(operation.arguments.at(index));
}

std::string Motors(const BrickOperation& operation) {
  return std::get<std::string>(operation.arguments.at(0));
}

// The constructor pairs the block operations once, then Run moves an index through the list, and
// Step carries out one operation and returns the index of the next. Both members given from
// outside are references: results land in the caller's state, and the operations must outlive the
// evaluator.
class Evaluator {
 public:
  Evaluator(const std::vector<BrickOperation>& operations, BrickState& state)
      : operations_(operations), state_(state) {
    MatchBlocks();
  }

  void Run(std::size_t first, std::size_t last, int stepLimit) {
    std::size_t pc = first;
    for (int steps = 0; pc < last && !state_.halted; ++steps) {
      // The limit is checked before a step, so a run may take exactly stepLimit steps and throws
      // only if another one is due.
      if (steps == stepLimit) throw std::runtime_error("step limit reached");
      pc = Step(pc);
    }
  }

 private:
  // For every If its Else and EndIf, for every While and Loop its end, and back again.
  void MatchBlocks() {
    // Holds the starts of the blocks still open, innermost last; the operations must be properly
    // nested. With If at 0, Else at 3 and EndIf at 5 the maps get elseOf_[0] = 3, ifOfElse_[3] =
    // 0, endOf_[0] = 5 and startOf_[5] = 0.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < operations_.size(); ++i) {
      switch (operations_[i].dispId) {
        case DispId::If:
        case DispId::While:
        case DispId::Loop:
          open.push_back(i);
          break;
        case DispId::Else:
          // Else does not take the If off the stack, because EndIf must still find it there.
          elseOf_[open.back()] = i;
          ifOfElse_[i] = open.back();
          break;
        case DispId::EndIf:
        case DispId::EndWhile:
        case DispId::EndLoop:
          endOf_[open.back()] = i;
          startOf_[i] = open.back();
          open.pop_back();
          break;
        default:
          break;
      }
    }
  }

  // The source kind decides whether value is an index into the variables, an index into the
  // sensors or the number itself. An index out of range throws.
  std::int32_t Value(std::int32_t source, std::int32_t value) const {
    if (source == kSourceVariable) return state_.variables.at(static_cast<std::size_t>(value));
    if (source == kSourceSensor) return state_.sensors.at(static_cast<std::size_t>(value));
    if (source == kSourceConstant) return value;
    throw std::runtime_error("unknown source kind");
  }

  // The arguments are the first source and value, the comparison code, then the second source and
  // value.
  bool Holds(const BrickOperation& test) const {
    const std::int32_t first = Value(Integer(test, 0), Integer(test, 1));
    const std::int32_t second = Value(Integer(test, 3), Integer(test, 4));
    switch (Integer(test, 2)) {
      case kGreaterThan:
        return first > second;
      case kLessThan:
        return first < second;
      case kEqualTo:
        return first == second;
    }
    throw std::runtime_error("unknown comparison code");
  }

  // Returned by reference so that Step can assign to or calculate on the variable in place.
  std::int32_t& Target(const BrickOperation& operation) {
    return state_.variables.at(static_cast<std::size_t>(Integer(operation, 0)));
  }
  std::int32_t Operand(const BrickOperation& operation) const {
    return Value(Integer(operation, 1), Integer(operation, 2));
  }

  void SetDirection(const BrickOperation& operation, const char* direction) {
    // Each character of the argument is one motor, so "02" sets two entries.
    for (char motor : Motors(operation)) state_.direction[motor] = direction;
  }

  std::size_t Step(std::size_t pc) {
    const BrickOperation& operation = operations_[pc];
    switch (operation.dispId) {
      case DispId::If:
        if (Holds(operation)) return pc + 1;
        // Asking contains() first matters, since operator[] would add an entry with 0 for an If
        // without Else and send the run to index 1.
        return elseOf_.contains(pc) ? elseOf_[pc] + 1 : endOf_[pc] + 1;
      case DispId::Else:
        // Else is reached only at the end of a branch that was taken, so the other branch is
        // skipped. In the example at MatchBlocks the way is 3, 0, 5 and on to 6.
        return endOf_[ifOfElse_[pc]] + 1;
      case DispId::EndIf:
        return pc + 1;
      case DispId::While:
        return Holds(operation) ? pc + 1 : endOf_[pc] + 1;
      case DispId::EndWhile:
        // Back to the While itself, so that its test is evaluated again before every pass.
        return startOf_[pc];
      case DispId::Loop:
        return EnterLoop(pc, Value(Integer(operation, 0), Integer(operation, 1)));
      case DispId::EndLoop:
        // Back to the operation after Loop, not to Loop, which would push a new counter and start
        // the count over.
        return --passesLeft_.back() > 0 ? startOf_[pc] + 1 : LeaveLoop(pc);
      case DispId::SetVariable:
        Target(operation) = Operand(operation);
        return pc + 1;
      case DispId::AddToVariable:
        Target(operation) += Operand(operation);
        return pc + 1;
      case DispId::SubtractFromVariable:
        Target(operation) -= Operand(operation);
        return pc + 1;
      case DispId::MultiplyVariable:
        Target(operation) *= Operand(operation);
        return pc + 1;
      case DispId::DivideVariable:
        // Integer division drops the fraction towards zero: -7 / 2 gives -3.
        Target(operation) /= Operand(operation);
        return pc + 1;
      case DispId::SetForward:
        SetDirection(operation, "forward");
        return pc + 1;
      case DispId::SetReverse:
        SetDirection(operation, "reverse");
        return pc + 1;
      case DispId::HaltAll:
        // The halt is also noted as an effect through the default case; Run then stops before the
        // next step.
        state_.halted = true;
        [[fallthrough]];
      default:
        state_.effects.push_back(OperationLine(operation.dispId, operation.arguments));
        return pc + 1;
    }
  }

  std::size_t EnterLoop(std::size_t pc, std::int32_t count) {
    if (count < 0) return endOf_[pc] + 1;
    // EndLoop counts down before it compares, so a count of 3 goes to 2, 1, 0 and gives three
    // passes. A negative count has jumped past EndLoop already and needs no counter.
    passesLeft_.push_back(count == 0 ? 1 : count);
    return pc + 1;
  }

  std::size_t LeaveLoop(std::size_t pc) {
    // Brings the counter of the enclosing loop back to the end, where EndLoop looks for it.
    passesLeft_.pop_back();
    return pc + 1;
  }

  const std::vector<BrickOperation>& operations_;
  BrickState& state_;
  std::map<std::size_t, std::size_t> elseOf_, ifOfElse_, endOf_, startOf_;
  std::vector<std::int32_t> passesLeft_;
};

}  // namespace

void Evaluate(const std::vector<BrickOperation>& operations, std::size_t first, std::size_t last,
              BrickState& state, int stepLimit) {
  // Blocks are matched over the whole list, so indices stay absolute even when only a part is run.
  // State carries over between calls, loop counters do not.
  Evaluator(operations, state).Run(first, last, stepLimit);
}

void EvaluateBody(const std::vector<BrickOperation>& operations, BrickState& state, int stepLimit) {
  // Leaves out the first and the last operation, so the list must hold both.
  Evaluate(operations, 1, operations.size() - 1, state, stepLimit);
}

}  // namespace zevo::test
