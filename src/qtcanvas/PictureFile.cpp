// Encoding a picture in memory, so that its file is written whole.
#include "qtcanvas/PictureFile.h"

#include "qtcanvas/PngEncoder.h"
#include "qtcanvas/WholeFile.h"

namespace zevo {

std::optional<std::string> WritePngFile(const std::string& path, const QImage& image) {
  const std::optional<std::string> png = EncodePng(image);
  if (!png) return std::string("the picture cannot be encoded as PNG");
  return WriteWholeFile(path, *png);
}

}  // namespace zevo
