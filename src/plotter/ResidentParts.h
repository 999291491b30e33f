// SPDX-License-Identifier: GPL-3.0-or-later
// What of the resident plotter program a program slot of the brick holds, read from the brick's
// memory map: a part is the plotter program's when the brick holds a part of exactly its compiled
// length there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "brick/DefinitionKind.h"
#include "brick/MemoryMap.h"
#include "host/Phrase.h"

namespace zevo {

struct ResidentPart {
  DefinitionKind kind;
  std::int16_t number;
  std::size_t length;  // of its byte code as the compiling control sends it
};

// The fourteen parts in the order they are installed.
const std::vector<ResidentPart>& ResidentParts();

// Whole: the slot holds a part of the same length. Missing: none at all. Other: one of another
// length (another program's, or one from an older version of ZEVO).
enum class PartHeld { Whole, Missing, Other };

PartHeld HeldPart(const MemoryMap& map, int slot, const ResidentPart& part);

// Why a Download into slot is refused: the parts the drawing needs (all but the drawing task,
// which the Download replaces) that the slot does not hold whole; nullopt when it holds them all.
std::optional<Phrase> DownloadRefusal(const MemoryMap& map, int slot);

}  // namespace zevo
