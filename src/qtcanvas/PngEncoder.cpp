// Encoding a picture with libpng into memory.
#include "qtcanvas/PngEncoder.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <new>

namespace zevo {
namespace {

constexpr int kFastestLevel = 1;

// libpng calls back through C frames, which an exception must not cross: running out of memory
// becomes libpng's own error.
void Append(png_structp png, png_bytep data, png_size_t length) {
  auto* bytes = static_cast<std::string*>(png_get_io_ptr(png));
  bool appended = true;
  try {
    bytes->append(reinterpret_cast<const char*>(data), length);
  } catch (const std::bad_alloc&) {
    appended = false;
  }
  if (!appended) png_error(png, "out of memory");
}

void NoFlush(png_structp) {}

// The failure is the result; nothing is printed.
[[noreturn]] void Fail(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void IgnoreWarning(png_structp, png_const_charp) {}

// libpng reports its errors by a long jump back into this frame, which therefore holds nothing
// with a destructor.
bool Encode(png_structp png, png_infop info, const QImage& rgb, std::string* bytes) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, bytes, Append, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(rgb.width()),
               static_cast<png_uint_32>(rgb.height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_pHYs(png, info, static_cast<png_uint_32>(rgb.dotsPerMeterX()),
               static_cast<png_uint_32>(rgb.dotsPerMeterY()), PNG_RESOLUTION_METER);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, kFastestLevel);
  png_set_compression_strategy(png, Z_RLE);
  png_write_info(png, info);
  for (int y = 0; y < rgb.height(); ++y) png_write_row(png, rgb.constScanLine(y));
  png_write_end(png, info);
  return true;
}

}  // namespace

std::optional<std::string> EncodePng(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, IgnoreWarning);
  if (png == nullptr) return std::nullopt;
  png_infop info = png_create_info_struct(png);
  const bool encoded = info != nullptr && Encode(png, info, rgb, &bytes);
  png_destroy_write_struct(&png, &info);
  if (!encoded) return std::nullopt;
  return bytes;
}

}  // namespace zevo
