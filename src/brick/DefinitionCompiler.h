// SPDX-License-Identifier: GPL-3.0-or-later
// Compiles one task or subroutine definition, as collected by the control, to the brick's byte
// code: control flow as tests and jumps, loop counts in the loop counter or scratch variables.
#pragma once

#include <bitset>
#include <vector>

#include "brick/BrickOperation.h"
#include "brick/BrickResources.h"
#include "brick/InstructionSet.h"
#include "brick/WireMessage.h"

namespace zevo {

// The operations from the opening BeginTask or BeginSubroutine to the closing EndTask or
// EndSubroutine, both excluded.
struct Definition {
  DefinitionKind kind;
  int number;
  std::vector<BrickOperation> operations;
};

struct CompiledDefinition {
  ByteCode code;
  // The scratch variables the code uses, highest first.
  std::vector<int> scratchVariables;
};

// The variables a definition names in its operations.
std::bitset<kVariables> NamedVariables(const Definition& definition);

// freeScratch: the variables the definition may use as scratch, in the order to take them.
// Throws ActionError with the reason when the brick cannot hold the definition.
CompiledDefinition CompileDefinition(const Definition& definition,
                                     const std::vector<int>& freeScratch);

}  // namespace zevo
