// SPDX-License-Identifier: GPL-3.0-or-later
// Where a filed command stands in the editor's text: the plotter's warnings name its line, and a
// slow replay selects it while it runs.
#pragma once

#include <cstdint>

namespace zevo {

struct CommandSource {
  std::int32_t start = 0;  // the selection start of the command word, line breaks as two characters
  std::int32_t length = 0;  // through the end of its argument, or of the word when it takes none
  std::int32_t line = 0;    // the editor's line of the command word, counted from 0

  friend bool operator==(const CommandSource&, const CommandSource&) = default;
};

}  // namespace zevo
