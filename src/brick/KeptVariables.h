// SPDX-License-Identifier: GPL-3.0-or-later
// The variables of programs that a brick keeps from an earlier session: a brick holds its memory
// while it is off, so a control that did not send those programs itself must still leave their
// variables alone when it chooses scratch variables.
#pragma once

#include <bitset>
#include <vector>

#include "brick/BrickResources.h"
#include "brick/DefinitionKind.h"

namespace zevo {

struct KeptVariables {
  // A scratch variable that a control gave one of the kept definitions when it compiled it.
  struct Scratch {
    DefinitionKind kind;
    int number;
    int variable;
  };

  // Every variable the kept programs read or write, their scratch variables included.
  std::bitset<kVariables> used;
  std::vector<Scratch> scratch;

  // The kept variables that definition (kind, number) must not take as scratch: all of them but
  // its own scratch variables, so that compiling a kept definition again gives it the same code.
  std::bitset<kVariables> Beside(DefinitionKind kind, int number) const;
};

}  // namespace zevo
