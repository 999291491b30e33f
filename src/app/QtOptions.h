// SPDX-License-Identifier: GPL-3.0-or-later
// The options that every Qt application takes (-style Fusion, -platform offscreen, -reverse, …):
// they belong to Qt, which reads them once the application object exists.
#pragma once

#include <cstddef>
#include <span>

namespace zevo {

// How many of the words at the front of words make one of Qt's options (the option and its
// value), or 0 when the first word is none. A value-taking option with no value left is none.
std::size_t QtOptionWords(std::span<const char* const> words);

}  // namespace zevo
