// SPDX-License-Identifier: GPL-3.0-or-later
// The kept variables that a definition being compiled must avoid.
#include "brick/KeptVariables.h"

namespace zevo {

std::bitset<kVariables> KeptVariables::Beside(DefinitionKind kind, int number) const {
  std::bitset<kVariables> beside = used;
  for (const Scratch& own : scratch) {
    if (own.kind == kind && own.number == number)
      beside.reset(static_cast<std::size_t>(own.variable));
  }
  return beside;
}

}  // namespace zevo
