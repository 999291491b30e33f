// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the byte-code tests: operations written briefly, compiled code as hex and listings.
#pragma once

#include <string>
#include <vector>

#include "brick/BrickOperation.h"
#include "brick/DefinitionCompiler.h"
#include "brick/Disassembler.h"
#include "host/Phrase.h"

namespace zevo::test {

inline BrickOperation Op(DispId dispId, std::vector<BrickArgument> arguments = {}) {
  return {dispId, std::move(arguments)};
}

// The order matters: the compiler hands out the front of this list first, so listings start with
// var 31 and nested uses go down from there towards 25.
inline std::vector<int> AllScratch() {
  std::vector<int> free;
  for (int variable = 31; variable >= 25; --variable) free.push_back(variable);
  return free;
}

inline ByteCode CompileOps(std::vector<BrickOperation> operations,
                           DefinitionKind kind = DefinitionKind::Task,
                           const std::vector<int>& freeScratch = AllScratch()) {
  // The definition is always number 1, which is the number refusal messages then show. An
  // ActionError from the compiler passes through to the test.
  return CompileDefinition({kind, 1, std::move(operations)}, freeScratch).code;
}

inline std::string Hex(const ByteCode& code) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (std::uint8_t byte : code) {
    if (!text.empty()) text += ' ';
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

// An address as listings show it.
inline std::string Address(std::size_t address) {
  // High byte first, unlike the operands in the code: 0x0013 becomes "00 13", and erasing the
  // space at index 2 leaves "0013". Addresses above 0xFFFF lose their upper bits.
  const ByteCode bytes{static_cast<std::uint8_t>(address >> 8),
                       static_cast<std::uint8_t>(address & 0xFF)};
  std::string hex = Hex(bytes);
  hex.erase(2, 1);
  return hex;
}

inline std::vector<std::string> Texts(const ByteCode& code) {
  std::vector<std::string> texts;
  // One text for each instruction, not for each operation, so tests can index into the result by
  // instruction.
  for (const DisassembledLine& line : Disassemble(code)) texts.push_back(line.text);
  return texts;
}

// The verbatim pieces of a phrase that hold more than one word: English that the window could not
// translate. Names and numbers are single words.
inline std::vector<std::string> VerbatimSentences(const Phrase& phrase) {
  if (phrase.IsVerbatim()) {
    if (phrase.VerbatimText().find(' ') == std::string::npos) return {};
    return {phrase.VerbatimText()};
  }
  std::vector<std::string> sentences;
  for (const Phrase& argument : phrase.Arguments()) {
    for (std::string& sentence : VerbatimSentences(argument)) sentences.push_back(sentence);
  }
  return sentences;
}

}  // namespace zevo::test
