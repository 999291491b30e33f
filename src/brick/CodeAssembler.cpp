// SPDX-License-Identifier: GPL-3.0-or-later
// Label resolution and the choice between near and far jumps.
#include "brick/CodeAssembler.h"

namespace zevo {
namespace {

// Any opcode other than Jump or Test ends up as LoopCounterFar, so callers check IsNearForm first.
Opcode FarForm(Opcode near) {
  switch (near) {
    case Opcode::Jump:
      return Opcode::JumpFar;
    case Opcode::Test:
      return Opcode::TestFar;
    default:
      return Opcode::LoopCounterFar;
  }
}

bool IsNearForm(Opcode opcode) {
  return opcode == Opcode::Jump || opcode == Opcode::Test || opcode == Opcode::LoopCounter;
}

bool DistanceFits(Opcode opcode, int distance) {
  const InstructionInfo& info = InfoOf(opcode);
  return FitsField(info.fields[JumpFieldIndex(opcode)], distance);
}

}  // namespace

// Until Place is called the label stands before item 0, so a branch to it would lead to the start
// of the code.
CodeAssembler::Label CodeAssembler::NewLabel() {
  labelItems_.push_back(0);
  return static_cast<Label>(labelItems_.size() - 1);
}

// An item index, unlike an address, stays right while jumps grow. A label placed after the last
// item gets items_.size(), which Addresses covers with its extra entry.
void CodeAssembler::Place(Label label) {
  labelItems_[static_cast<std::size_t>(label)] = items_.size();
}

void CodeAssembler::Emit(const Instruction& instruction) {
  items_.push_back({instruction});
}

void CodeAssembler::EmitBranch(const Instruction& instruction, Label label) {
  items_.push_back({instruction, label});
}

// A running sum of sizes: items of 2 and 3 bytes give 0, 2, 5, the last being the total size.
std::vector<std::size_t> CodeAssembler::Addresses() const {
  std::vector<std::size_t> addresses(items_.size() + 1, 0);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    addresses[i + 1] =
        addresses[i] + static_cast<std::size_t>(InstructionSize(items_[i].instruction.opcode));
  }
  return addresses;
}

// Counted from the jump field, not from the instruction's start, and negative going back: an item
// at 10 with its field at offset 1 and a target at 4 gives 4 - 11 = -7.
int CodeAssembler::Distance(std::size_t item, const std::vector<std::size_t>& addresses) const {
  const Item& branch = items_[item];
  const std::size_t target = addresses[labelItems_[static_cast<std::size_t>(branch.target)]];
  const std::size_t from =
      addresses[item] + static_cast<std::size_t>(JumpFieldOffset(branch.instruction.opcode));
  return static_cast<int>(target) - static_cast<int>(from);
}

std::size_t CodeAssembler::Layout() {
  // A jump only ever grows from near to far, and code only grows with it, so distances never
  // shrink: once no near jump is out of reach, every near form is final.
  bool grew = true;
  while (grew) {
    grew = false;
    // Taken once per pass, so growth within a pass shows only in the next one.
    const std::vector<std::size_t> addresses = Addresses();
    for (std::size_t i = 0; i < items_.size(); ++i) {
      Item& item = items_[i];
      // Plain instructions keep target -1, and a far form is never revisited, which bounds the
      // passes.
      if (item.target < 0 || !IsNearForm(item.instruction.opcode)) continue;
      if (DistanceFits(item.instruction.opcode, Distance(i, addresses))) continue;
      item.instruction.opcode = FarForm(item.instruction.opcode);
      grew = true;
    }
  }
  return Addresses().back();
}

ByteCode CodeAssembler::Bytes() const {
  const std::vector<std::size_t> addresses = Addresses();
  ByteCode code;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    // A copy, so the stored items stay without distances.
    Instruction instruction = items_[i].instruction;
    if (items_[i].target >= 0) {
      instruction.values[JumpFieldIndex(instruction.opcode)] = Distance(i, addresses);
    }
    Encode(instruction, code);
  }
  return code;
}

}  // namespace zevo
