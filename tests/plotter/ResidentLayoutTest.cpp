// SPDX-License-Identifier: GPL-3.0-or-later
// The resident program's layout against the program itself: the blocks it names are the blocks
// installed, the variables it says are in use are exactly those the operations name, and every
// drawing record calls an installed subroutine.
#include "plotter/ResidentLayout.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "plotter/PlotterProgram.h"

namespace zevo {
namespace {

using resident::Role;

std::int16_t Integer(const BrickOperation& operation, std::size_t index) {
  return std::get<std::int16_t>(operation.arguments.at(index));
}

// The variables an operation names: the target of a variable operation and every operand read
// from a variable.
void AddNamedVariables(const BrickOperation& operation, std::set<int>& variables) {
  static const std::map<DispId, std::vector<std::size_t>> kOperandPositions{
      {DispId::SetPower, {1}},       {DispId::SetVariable, {1}},
      {DispId::AddToVariable, {1}},  {DispId::SubtractFromVariable, {1}},
      {DispId::DivideVariable, {1}}, {DispId::MultiplyVariable, {1}},
      {DispId::If, {0, 3}},          {DispId::While, {0, 3}},
      {DispId::Wait, {0}},           {DispId::Loop, {0}}};
  static const std::set<DispId> kOnVariable{DispId::SetVariable, DispId::AddToVariable,
                                            DispId::SubtractFromVariable, DispId::DivideVariable,
                                            DispId::MultiplyVariable};
  if (kOnVariable.contains(operation.dispId)) variables.insert(Integer(operation, 0));
  const auto positions = kOperandPositions.find(operation.dispId);
  if (positions == kOperandPositions.end()) return;
  for (std::size_t at : positions->second) {
    if (Integer(operation, at) == kSourceVariable) variables.insert(Integer(operation, at + 1));
  }
}

template <std::size_t N>
std::set<int> Numbers(const std::array<Role, N>& roles) {
  std::set<int> numbers;
  for (const Role& role : roles) numbers.insert(role.number);
  return numbers;
}

TEST(ResidentLayout, NamesEveryInstalledBlockAndNoOther) {
  std::map<DefinitionKind, std::set<int>> installed;
  for (const ProgramBlock& block : PlotterProgram()) installed[block.kind].insert(block.number);
  EXPECT_EQ(installed[DefinitionKind::Task], Numbers(resident::kTaskRoles));
  EXPECT_EQ(installed[DefinitionKind::Subroutine], Numbers(resident::kSubroutineRoles));
}

TEST(ResidentLayout, VariablesInUseAreThoseTheProgramNames) {
  std::set<int> named;
  for (const BrickOperation& setting : PlotterSettings()) AddNamedVariables(setting, named);
  for (const ProgramBlock& block : PlotterProgram()) {
    for (const BrickOperation& operation : block.operations) AddNamedVariables(operation, named);
  }
  std::set<int> inUse;
  for (int variable = 0; variable < kVariables; ++variable) {
    if (resident::UsesVariable(variable)) inUse.insert(variable);
  }
  EXPECT_EQ(inUse, named);
}

TEST(ResidentLayout, EachDrawingRecordCallsAnInstalledSubroutine) {
  const std::set<int> subroutines = Numbers(resident::kSubroutineRoles);
  std::set<std::string_view> codes;
  for (const resident::RecordCall& call : resident::kRecordCalls) {
    EXPECT_TRUE(subroutines.contains(call.subroutine)) << call.code;
    EXPECT_TRUE(codes.insert(call.code).second) << call.code;
  }
  EXPECT_EQ(codes.size(), subroutines.size());  // one subroutine for each drawing command
}

}  // namespace
}  // namespace zevo
