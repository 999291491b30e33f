// SPDX-License-Identifier: GPL-3.0-or-later
// Which line of the text an error of the last Test run belongs to, where its selection does not
// tell.
#pragma once

#include <cstdint>
#include <optional>

#include "language/FrontEnd.h"

namespace zevo {

// The line of the first REPEAT whose count reads negative: the preview stops there with error 32,
// whose selection is the whole text (every repeat before it runs its body at least once, so the
// run reaches the repeats in the order of the text). Nothing when no count is negative.
std::optional<std::int32_t> NegativeRepeatLine(const FrontEnd& front);

}  // namespace zevo
