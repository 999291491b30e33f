// SPDX-License-Identifier: GPL-3.0-or-later
// The parts' lengths, compiled as the control compiles them, and the reason a Download is refused.
#include "plotter/ResidentParts.h"

#include "brick/BrickResources.h"
#include "brick/DefinitionCompiler.h"
#include "plotter/PlotterProgram.h"
#include "plotter/PlotterTexts.h"
#include "plotter/ResidentLayout.h"

namespace zevo {
namespace {

using namespace plotter_texts;

// Which variables a definition takes as scratch changes their numbers in the code, not its length.
std::size_t CompiledLength(const ProgramBlock& block) {
  // The block's first and last operations are left out of the definition, so a block must hold at
  // least two.
  const Definition definition{
      block.kind, block.number, {block.operations.begin() + 1, block.operations.end() - 1}};
  const std::bitset<kVariables> named = NamedVariables(definition);
  std::vector<int> free;
  // Offers each variable the definition does not name, highest number first, so that scratch use
  // cannot overwrite a named one.
  for (int variable = kVariables - 1; variable >= 0; --variable) {
    if (!named.test(static_cast<std::size_t>(variable))) free.push_back(variable);
  }
  return CompileDefinition(definition, free).code.size();
}

Phrase PartName(const ResidentPart& part) {
  const bool task = part.kind == DefinitionKind::Task;
  const TableText role = task ? resident::RoleOf(resident::kTaskRoles, part.number)
                              : resident::RoleOf(resident::kSubroutineRoles, part.number);
  return Phrase(task ? kTaskName : kSubroutineName, {Phrase::Number(part.number), role});
}

}  // namespace

const std::vector<ResidentPart>& ResidentParts() {
  // Compiled on the first call only; later calls return the same list.
  static const std::vector<ResidentPart> parts = [] {
    std::vector<ResidentPart> compiled;
    for (const ProgramBlock& block : PlotterProgram()) {
      compiled.push_back({block.kind, block.number, CompiledLength(block)});
    }
    return compiled;
  }();
  return parts;
}

PartHeld HeldPart(const MemoryMap& map, int slot, const ResidentPart& part) {
  const std::size_t length = map.PartLength(slot, part.kind, part.number);
  if (length == part.length) return PartHeld::Whole;
  return length == 0 ? PartHeld::Missing : PartHeld::Other;
}

std::optional<Phrase> DownloadRefusal(const MemoryMap& map, int slot) {
  std::optional<Phrase> notHeld;
  bool anyHeld = false;
  for (const ResidentPart& part : ResidentParts()) {
    // Subroutine 1 shares the drawing task's number, so the kind is tested too. Skipping before
    // anyHeld is set means that a slot holding only a drawing task counts as holding nothing.
    if (part.kind == DefinitionKind::Task && part.number == resident::kDrawingTask) continue;
    const PartHeld held = HeldPart(map, slot, part);
    // A part of another length counts as held too, so a slot filled by a different program gets
    // the detailed refusal.
    anyHeld = anyHeld || held != PartHeld::Missing;
    if (held == PartHeld::Whole) continue;
    const Phrase told(held == PartHeld::Missing ? kPartMissing : kPartOther, {PartName(part)});
    // The list so far becomes the first argument of the next: A, then "A; B", then "A; B; C", in
    // installation order.
    notHeld = notHeld ? Phrase(kPartList, {*notHeld, told}) : told;
  }
  if (!notHeld) return std::nullopt;
  // Slots count from 0 here but from 1 for the user: slot 0 is shown as 1.
  const Phrase shownSlot = Phrase::Number(slot + 1);
  // Every needed part is missing, so the short message replaces a list of them all.
  if (!anyHeld) return Phrase(kProgramMissing, {shownSlot});
  return Phrase(kProgramIncomplete, {shownSlot, *notHeld});
}

}  // namespace zevo
