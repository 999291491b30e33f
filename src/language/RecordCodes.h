// SPDX-License-Identifier: GPL-3.0-or-later
// The codes of the command list's records, as the translator files them and the preview and the
// download read them: one letter for each drawing command; a repeat's opening and closing codes
// are followed by the repeat's loop number.
#pragma once

#include <string_view>

namespace zevo::record_code {

inline constexpr std::string_view kForward = "F";
inline constexpr std::string_view kLeft = "L";
inline constexpr std::string_view kRight = "R";
inline constexpr std::string_view kPen = "P";
inline constexpr std::string_view kDirection = "K";
inline constexpr std::string_view kRepeat = "D";
// The closing "]" is filed as it is written: it has no translation.
inline constexpr std::string_view kRepeatEnd = "]";

}  // namespace zevo::record_code
