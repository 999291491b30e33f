// SPDX-License-Identifier: GPL-3.0-or-later
// Lays out the instructions of one task or subroutine with labels, choosing the near form of each
// jump exactly where its distance fits and the far form elsewhere.
#pragma once

#include <cstddef>
#include <vector>

#include "brick/InstructionSet.h"

namespace zevo {

class CodeAssembler {
 public:
  using Label = int;

  Label NewLabel();
  // The label stands for the address of the next instruction emitted.
  void Place(Label label);
  void Emit(const Instruction& instruction);
  // instruction is Jump, Test or LoopCounter in its near form; its jump field goes to label.
  void EmitBranch(const Instruction& instruction, Label label);

  // Chooses the jump forms (two passes and more, until no jump grows) and returns the size.
  std::size_t Layout();
  // The bytes; call Layout first.
  ByteCode Bytes() const;

 private:
  struct Item {
    Instruction instruction;
    Label target = -1;
  };

  std::vector<std::size_t> Addresses() const;
  int Distance(std::size_t item, const std::vector<std::size_t>& addresses) const;

  std::vector<Item> items_;
  std::vector<std::size_t> labelItems_;  // index of the item each label stands before
};

}  // namespace zevo
