// SPDX-License-Identifier: GPL-3.0-or-later
// The 28 words the translator knows: seven command words, then 21 parameter words.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zevo {

// Entry n of the table is WordTable[n - 1]; entries 1 to 7 are command words ("]" included),
// entries 8 to 28 parameter words (pen words and compass words).
inline constexpr std::array<std::string_view, 28> WordTable{
    // Command words, entries 1 to 7.
    "FORWARD",
    "LEFT",
    "RIGHT",
    "REPEAT",
    "PEN",
    "DIRECTION",
    "]",
    // Pen words, entries 8 to 12.
    "UP",
    "DOWN",
    "GAMMA",
    "DELTA",
    "EPSILON",
    // Compass words, entries 13 to 28.
    "N",
    "W",
    "E",
    "S",
    "NW",
    "NE",
    "SW",
    "SE",
    "NNW",
    "NWW",
    "SSW",
    "SWW",
    "NNE",
    "NEE",
    "SSE",
    "SEE",
};

inline constexpr int kLastCommandEntry = 7;
inline constexpr int kCloseBracketEntry = 7;  // "]", the last command word
inline constexpr int kLastPenEntry = 12;      // the pen words come before the compass words

enum class WordKind { kCommand, kParameter };

// The table entry (1-based) that equals word as a whole, ignoring the case of the letters a to z
// only; nothing for a word that is not in the table.
std::optional<int> FindWordEntry(std::string_view word);

WordKind KindOfEntry(int entry);

// The entry as spelled in the table (upper case).
std::string_view EntryWord(int entry);

}  // namespace zevo
