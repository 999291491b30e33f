// Encoding a picture as PNG quickly: the same pixels as QImage::save, less compressed.
#pragma once

#include <QImage>
#include <optional>
#include <string>

namespace zevo {

// The PNG file's bytes, with the image's dots per metre as its resolution: 8-bit RGB rows,
// unfiltered, at zlib's fastest level, which compresses a drawing's large plain areas well without
// the filters' search. None when libpng refuses the image (one without pixels) or memory runs out.
std::optional<std::string> EncodePng(const QImage& image);

}  // namespace zevo
