// Encoding a picture in memory, so that its file is written whole.
#include "qtcanvas/PictureFile.h"

#include <QBuffer>
#include <QByteArray>

#include "qtcanvas/WholeFile.h"

namespace zevo {

std::optional<std::string> WritePngFile(const std::string& path, const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return std::string("the picture cannot be encoded as PNG");
  return WriteWholeFile(path,
                        std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

}  // namespace zevo
