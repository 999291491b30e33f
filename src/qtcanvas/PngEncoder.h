// SPDX-License-Identifier: GPL-3.0-or-later
// Encoding a picture as PNG quickly, with the pixels that QImage::save would write.
#pragma once

#include <QImage>
#include <optional>
#include <string>

namespace zevo {

// The PNG file's bytes, with the image's dots per metre as its resolution: rows of 8-bit palette
// indexes when the picture has at most 256 colours (a drawing has a few), else 8-bit RGB rows;
// unfiltered, at zlib's fastest level, which compresses a drawing's large plain areas well without
// the filters' search. None when libpng refuses the image (one without pixels) or memory runs out.
std::optional<std::string> EncodePng(const QImage& image);

}  // namespace zevo
