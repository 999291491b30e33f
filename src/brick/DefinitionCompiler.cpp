// SPDX-License-Identifier: GPL-3.0-or-later
// The layouts: If as a test jumping to its Else part (or past EndIf) when false, Else as a jump
// past EndIf; While as a test at the head and a jump back; Loop 0 as a plain jump back; counted
// loops with the loop counter (a constant count, one per nesting path of a task) or with a
// scratch variable counted down at the head.
#include "brick/DefinitionCompiler.h"

#include <algorithm>
#include <utility>

#include "brick/CodeAssembler.h"
#include "brick/ControlRefusal.h"
#include "brick/ControlRefusalTexts.h"
#include "brick/OperationEncoder.h"
#include "host/ActionError.h"

namespace zevo {
namespace {

namespace t = refusal_texts;

using Label = CodeAssembler::Label;

// Compiles a task or subroutine to byte code in one pass over its operations. Each open If, While
// or Loop is a Frame on a stack, and the closing operation places the labels that earlier branches
// were emitted against. Scratch variables also work as a stack: open loops hold the front of the
// free list and a single operand borrows the next entry. Refusals leave the pass as a local
// exception, which CompileDefinition turns into an ActionError naming the definition.
// NamedVariables is a separate scan for the variables that a definition mentions itself.
int IntegerArgument(const BrickOperation& operation, std::size_t index) {
  return std::get<std::int16_t>(operation.arguments[index]);
}

// Gives the relation that holds after the operands trade places: a > b is the same as b < a. Other
// relations are returned unchanged.
int Mirrored(int relation) {
  if (relation == kGreaterThan) return kLessThan;
  if (relation == kLessThan) return kGreaterThan;
  return relation;
}

// The lookup result is dereferenced unchecked, so the id must be in the operation table.
std::string_view NameOf(DispId dispId) {
  return FindOperation(static_cast<int>(dispId))->name;
}

// Carries a reason that is complete except for the definition's name, which CompileDefinition
// adds.
struct Refusal {
  Phrase reason;
};

class Compiler {
 public:
  Compiler(const Definition& definition, const std::vector<int>& freeScratch)
      : definition_(definition), freeScratch_(freeScratch) {}

  CompiledDefinition Run() {
    for (std::size_t i = 0; i < definition_.operations.size(); ++i) {
      // The Begin operation counts as 1 but is not in the list, so index 0 is reported as
      // operation 2.
      position_ = static_cast<int>(i) + 2;
      current_ = &definition_.operations[i];
      try {
        Compile(*current_);
      } catch (const OperandProblem& problem) {
        // An OperandProblem knows only what is wrong, so the place and name are added here. A
        // Refusal is already complete and passes this handler untouched.
        throw Refusal{AtOperation(position_, NameOf(current_->dispId), problem.text)};
      }
    }
    if (!frames_.empty()) throw Refusal{Unclosed()};
    const std::size_t size = assembler_.Layout();
    if (size > kProgramMemory) throw Refusal{TooBigForMemory(size, kProgramMemory)};
    // Variables are taken from the front of the list, so the peak count marks exactly the prefix
    // that the code overwrites.
    return {assembler_.Bytes(),
            std::vector<int>(freeScratch_.begin(), freeScratch_.begin() + scratchUsed_)};
  }

 private:
  // A label of -1 means the construct has none; CloseLoop relies on this for endless loops.
  struct Frame {
    DispId opener;
    Label skip = -1;  // where the test jumps when false, or the loop's exit
    Label end = -1;   // past EndIf, once there is an Else
    Label head = -1;  // the loop's head
    bool holdsScratch = false;
    bool holdsCounter = false;
  };

  void Compile(const BrickOperation& operation) {
    switch (operation.dispId) {
      case DispId::If:
        return OpenIf(operation);
      case DispId::Else:
        return Else();
      case DispId::EndIf:
        return EndIf();
      case DispId::While:
        return OpenWhile(operation);
      case DispId::EndWhile:
        return EndWhile();
      case DispId::Loop:
        return OpenLoop(operation);
      case DispId::EndLoop:
        return EndLoop();
      default:
        return CompileStraight(operation);
    }
  }

  void CompileStraight(const BrickOperation& operation) {
    const auto placement = FindOperation(static_cast<int>(operation.dispId))->placement;
    if (placement == Placement::Immediate) {
      throw Refusal{NotInsideDefinition(position_, NameOf(operation.dispId))};
    }
    if (operation.dispId == DispId::CallSubroutine &&
        definition_.kind == DefinitionKind::Subroutine) {
      throw Refusal{SubroutineCallsSubroutine(position_)};
    }
    const auto temporary = [this](int) { return Temporary(); };
    for (const Instruction& instruction : EncodeOperation(operation, temporary)) {
      assembler_.Emit(instruction);
    }
  }

  // A scratch variable for one operation's operand, free again right after it.
  int Temporary() {
    if (held_ >= freeScratch_.size()) {
      throw Refusal{NoScratchVariable(position_, NameOf(current_->dispId))};
    }
    // held_ does not move, so the peak has to count the borrowed variable separately. Every
    // request within one operation returns the same variable, so it can carry only one value at a
    // time.
    scratchUsed_ = std::max(scratchUsed_, held_ + 1);
    return freeScratch_[held_];
  }

  // The test of If and While, jumping to whenFalse when the relation does not hold.
  void EmitTest(const BrickOperation& operation, Label whenFalse) {
    int relation =
        CheckedNumber(t::kComparisonCode, IntegerArgument(operation, 2), kGreaterThan, kEqualTo);
    Operand first = CheckedOperand(IntegerArgument(operation, 0), IntegerArgument(operation, 1));
    Operand second = CheckedOperand(IntegerArgument(operation, 3), IntegerArgument(operation, 4));
    // Only the second operand is limited to Argument8, so a lone constant is moved to the first
    // place. Variable 3 > 1000 becomes 1000 < variable 3, which needs no scratch variable.
    if (second.source == kSourceConstant && first.source != kSourceConstant) {
      std::swap(first, second);
      relation = Mirrored(relation);
    }
    EmitTest(relation, first, second, whenFalse);
  }

  void EmitTest(int relation, Operand first, Operand second, Label whenFalse) {
    // A second argument too wide for its field is first copied to a scratch variable, and the test
    // then names that variable instead.
    if (!FitsField(Field::Argument8, second.argument)) {
      const int variable = Temporary();
      assembler_.Emit(
          MakeInstruction(Opcode::SetVariable, {variable, second.source, second.argument}));
      second = {kSourceVariable, variable};
    }
    // The relation sits above the six low bits that hold the first source: relation 1 with source
    // 2 gives 64 + 2 = 66. The last operand stays 0 because the target is given as a label.
    assembler_.EmitBranch(
        MakeInstruction(Opcode::Test, {relation << 6 | first.source, second.source, first.argument,
                                       second.argument, 0}),
        whenFalse);
  }

  // Looks at the innermost frame only, so If, While, EndIf is refused at EndIf. The reference
  // points into frames_ and must not be used after a push or pop.
  Frame& Top(DispId closer, std::initializer_list<DispId> openers) {
    if (frames_.empty() ||
        std::find(openers.begin(), openers.end(), frames_.back().opener) == openers.end()) {
      throw Refusal{Unmatched(position_, NameOf(closer))};
    }
    return frames_.back();
  }

  void OpenIf(const BrickOperation& operation) {
    Frame frame{DispId::If, assembler_.NewLabel()};
    EmitTest(operation, frame.skip);
    frames_.push_back(frame);
  }

  void Else() {
    Frame& frame = Top(DispId::Else, {DispId::If});
    // Changing the opener makes a second Else fail in Top, which accepts only If there, and tells
    // EndIf which label is left to place.
    frame.opener = DispId::Else;
    frame.end = assembler_.NewLabel();
    // The jump has to come before skip is placed: the true part then leaps over the Else part,
    // while a false test lands just behind the jump.
    assembler_.EmitBranch(MakeInstruction(Opcode::Jump, {0}), frame.end);
    assembler_.Place(frame.skip);
  }

  void EndIf() {
    const Frame& frame = Top(DispId::EndIf, {DispId::If, DispId::Else});
    assembler_.Place(frame.opener == DispId::Else ? frame.end : frame.skip);
    frames_.pop_back();
  }

  void OpenWhile(const BrickOperation& operation) {
    Frame frame{DispId::While, assembler_.NewLabel()};
    frame.head = assembler_.NewLabel();
    // The head precedes the test and any scratch copy the test needs, so both run again on every
    // pass.
    assembler_.Place(frame.head);
    EmitTest(operation, frame.skip);
    frames_.push_back(frame);
  }

  void EndWhile() {
    const Frame frame = Top(DispId::EndWhile, {DispId::While});
    CloseLoop(frame);
  }

  void OpenLoop(const BrickOperation& operation) {
    const Operand count =
        CheckedOperand(IntegerArgument(operation, 0), IntegerArgument(operation, 1));
    Frame frame{DispId::Loop};
    frame.head = assembler_.NewLabel();
    // A constant 0 means endless: there is no test and no exit label, just the head to jump back
    // to.
    if (count.source == kSourceConstant && count.argument == 0) {
      assembler_.Place(frame.head);
    } else if (CanUseCounter(count)) {
      frame.skip = assembler_.NewLabel();
      // While this is set, a counted loop nested inside falls back to a scratch variable.
      // CloseLoop clears it, so a later loop beside this one can use the counter again.
      frame.holdsCounter = counterInUse_ = true;
      assembler_.Emit(MakeInstruction(Opcode::SetLoopCounter, {2, count.argument}));
      // The head follows the counter's setup; placed before it, each pass would set the count
      // anew.
      assembler_.Place(frame.head);
      assembler_.EmitBranch(MakeInstruction(Opcode::LoopCounter, {0}), frame.skip);
    } else {
      OpenScratchLoop(count, frame);
    }
    frames_.push_back(frame);
  }

  // The loop counter belongs to the task, so subroutines (run inside any task, maybe inside its
  // counted loop) never use it, and a task uses it for one loop per nesting path.
  bool CanUseCounter(const Operand& count) const {
    return definition_.kind == DefinitionKind::Task && !counterInUse_ &&
           count.source == kSourceConstant && FitsField(Field::Count, count.argument);
  }

  void OpenScratchLoop(const Operand& count, Frame& frame) {
    if (held_ >= freeScratch_.size()) {
      throw Refusal{NestedTooDeep(position_, NameOf(DispId::Loop))};
    }
    // The variable stays reserved until EndLoop. With 30 and 31 free, an outer loop takes 30 and
    // an inner one 31, and a third level or an operand's temporary is refused.
    const int variable = freeScratch_[held_++];
    scratchUsed_ = std::max(scratchUsed_, held_);
    frame.holdsScratch = true;
    frame.skip = assembler_.NewLabel();
    // The count is read once, before the head, so changes to its source in the body do not alter
    // the number of passes.
    assembler_.Emit(MakeInstruction(Opcode::SetVariable, {variable, count.source, count.argument}));
    assembler_.Place(frame.head);
    // Tests 0 < variable before each pass. A count of 3 runs the body with 2, 1 and 0 left; a
    // count read as zero or less runs it not at all, unlike the constant 0.
    EmitTest(kLessThan, {kSourceConstant, 0}, {kSourceVariable, variable}, frame.skip);
    assembler_.Emit(MakeInstruction(Opcode::SubtractFromVariable, {variable, kSourceConstant, 1}));
  }

  void EndLoop() {
    const Frame frame = Top(DispId::EndLoop, {DispId::Loop});
    CloseLoop(frame);
  }

  void CloseLoop(const Frame& frame) {
    // The jump back is emitted before the exit label is placed, so leaving the loop lands behind
    // it.
    assembler_.EmitBranch(MakeInstruction(Opcode::Jump, {0}), frame.head);
    if (frame.skip >= 0) assembler_.Place(frame.skip);
    // Loops close innermost first, so lowering the count frees exactly the variable this loop
    // took.
    if (frame.holdsScratch) --held_;
    if (frame.holdsCounter) counterInUse_ = false;
    frames_.pop_back();
  }

  // Both references must outlive the compiler; CompileDefinition uses it within a single
  // expression.
  const Definition& definition_;
  const std::vector<int>& freeScratch_;
  CodeAssembler assembler_;
  std::vector<Frame> frames_;
  std::size_t held_ = 0;  // scratch variables held by the open loops
  // Peak number of scratch variables in use at once; it is never lowered when a loop closes.
  std::size_t scratchUsed_ = 0;
  bool counterInUse_ = false;
  int position_ = 0;
  const BrickOperation* current_ = nullptr;
};

// Values outside the variable range are skipped, which also drops the -1 that stands for an absent
// argument.
void NoteVariable(int source, int value, std::bitset<kVariables>& named) {
  if (source == kSourceVariable && value >= 0 && value < kVariables) {
    named.set(static_cast<std::size_t>(value));
  }
}

}  // namespace

std::bitset<kVariables> NamedVariables(const Definition& definition) {
  std::bitset<kVariables> named;
  for (const BrickOperation& operation : definition.operations) {
    const auto& arguments = operation.arguments;
    // Yields -1 for a missing or text argument, so a malformed operation can be scanned without
    // throwing.
    auto integer = [&](std::size_t i) {
      return i < arguments.size() && std::holds_alternative<std::int16_t>(arguments[i])
                 ? std::get<std::int16_t>(arguments[i])
                 : -1;
    };
    switch (operation.dispId) {
      case DispId::SetVariable:
      case DispId::AddToVariable:
      case DispId::SubtractFromVariable:
      case DispId::DivideVariable:
      case DispId::MultiplyVariable:
        // The first argument is itself a variable number without a source, so the source is
        // supplied here. Setting variable 5 from variable 7 marks both.
        NoteVariable(kSourceVariable, integer(0), named);
        NoteVariable(integer(1), integer(2), named);
        break;
      case DispId::SetPower:
        NoteVariable(integer(1), integer(2), named);
        break;
      case DispId::If:
      case DispId::While:
        // Argument 2 is the relation, so the second operand starts at 3.
        NoteVariable(integer(0), integer(1), named);
        NoteVariable(integer(3), integer(4), named);
        break;
      case DispId::Wait:
      case DispId::Loop:
        NoteVariable(integer(0), integer(1), named);
        break;
      default:
        break;
    }
  }
  return named;
}

// Variables in freeScratch are used in list order and overwritten by the compiled code, so they
// must hold nothing the program still needs. The result tells which of them were taken.
CompiledDefinition CompileDefinition(const Definition& definition,
                                     const std::vector<int>& freeScratch) {
  try {
    return Compiler(definition, freeScratch).Run();
  } catch (const Refusal& refusal) {
    throw ActionError(DefinitionRefused(definition.kind, definition.number, refusal.reason));
  }
}

}  // namespace zevo
