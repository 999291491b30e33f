// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the brick's byte code back into readable instructions, one line each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "brick/InstructionSet.h"

namespace zevo {

struct DisassembledLine {
  std::size_t address;
  ByteCode bytes;
  std::string text;  // "test const 990 < sensor 1 else 0031"; addresses in hex
};

// One instruction's text, with jump targets as addresses; address is where it starts.
std::string InstructionText(const Instruction& instruction, std::size_t address);

// Every instruction of the code in order; a byte that starts no instruction becomes "byte xx".
std::vector<DisassembledLine> Disassemble(std::span<const std::uint8_t> code);

}  // namespace zevo
