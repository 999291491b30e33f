// SPDX-License-Identifier: GPL-3.0-or-later
// The number syntax shared by the translator and every reader of a record's argument.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zevo {

// A decimal number with an optional sign inside the signed 32-bit range, or "$" and hexadecimal
// digits below 2^32 read as 32-bit two's complement ("$FFFFFFFF" is -1). Leading zeros are allowed.
// Anything else is no number.
std::optional<std::int32_t> ParseNumber(std::string_view word);

// An argument read as an integer, as the preview and the download read it. A text that is no
// number ends the action with the conversion error that the default error box shows.
std::int32_t ArgumentValue(std::string_view argument);

}  // namespace zevo
