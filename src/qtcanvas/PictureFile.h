// Pictures written to their files whole or not at all.
#pragma once

#include <QImage>
#include <optional>
#include <string>

namespace zevo {

// The image encoded as PNG and written by WriteWholeFile.
std::optional<std::string> WritePngFile(const std::string& path, const QImage& image);

}  // namespace zevo
