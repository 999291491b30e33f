// SPDX-License-Identifier: GPL-3.0-or-later
// How many moves a preview run will draw, for a progress bar that counts them.
#pragma once

#include <cstdint>

#include "preview/PreparedProgram.h"

namespace zevo {

// The FORWARD moves that interpreting records 1 to commandCount makes, repeats multiplied out
// (a count of 0 repeating 500 times), up to kMaxPreviewMoves. Counting ends where the run would
// end early: at a negative repeat count or a text that is no integer.
inline constexpr std::int64_t kMaxPreviewMoves = std::int64_t{1} << 62;
std::int64_t PreviewMoves(const PreparedProgram& program, std::int32_t commandCount);

}  // namespace zevo
