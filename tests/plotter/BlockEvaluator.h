// SPDX-License-Identifier: GPL-3.0-or-later
// A small evaluator of brick operations for checking the plotter program's data: variables,
// sensors, tests, loops and motor settings, with everything else noted as an effect.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "brick/BrickOperation.h"

namespace zevo::test {

struct BrickState {
  std::array<std::int32_t, 32> variables{};
  std::array<std::int32_t, 3> sensors{};
  std::map<char, std::string> direction;  // motor digit -> "forward" or "reverse"
  std::vector<std::string> effects;       // motor switches, task control, sounds, waits, in order
  bool halted = false;
};

// Runs operations[first, last) on state. A Loop with the count 0 runs its body once (the brick
// repeats it without end); a run that passes stepLimit steps fails the calling test.
void Evaluate(const std::vector<BrickOperation>& operations, std::size_t first, std::size_t last,
              BrickState& state, int stepLimit = 100000);

// The whole body of a block: everything between its opening and its closing operation.
void EvaluateBody(const std::vector<BrickOperation>& operations, BrickState& state,
                  int stepLimit = 100000);

}  // namespace zevo::test
