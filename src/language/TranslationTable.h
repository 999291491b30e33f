// SPDX-License-Identifier: GPL-3.0-or-later
// What the translator turns a known word into: a command code or the numeric text of a parameter.
#pragma once

#include <optional>
#include <string_view>

namespace zevo {

// The translation of a word in its table form, compared exactly; nothing for a word without one
// ("]" and numbers are not translated).
std::optional<std::string_view> TranslationOf(std::string_view tableWord);

}  // namespace zevo
