// SPDX-License-Identifier: GPL-3.0-or-later
// Files written whole or not at all, under names passed to the system byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zevo {

// Writes bytes to the file named path (bytes as the system takes them, not necessarily UTF-8): into
// a temporary file beside it, renamed over it once every byte is on disk, so that a failure leaves
// an existing file as it was. A link is written through to the file it names; a device or pipe is
// written in place. Nothing when every byte was written, or else the system's reason.
std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace zevo
