// SPDX-License-Identifier: GPL-3.0-or-later
// Encoding a picture with libpng into memory.
#include "qtcanvas/PngEncoder.h"

#include <png.h>
#include <zlib.h>

#include <array>
#include <csetjmp>
#include <cstdint>
#include <new>
#include <vector>

namespace zevo {
namespace {

constexpr int kFastestLevel = 1;
constexpr std::size_t kLargestPalette = 256;

// A drawing's few colours as a palette and each pixel as its index in it, a third of the bytes
// to compress.
struct IndexedPixels {
  std::vector<png_color> palette;
  std::vector<std::uint8_t> indexes;  // row by row
};

// The colours in the order first met, found through a small open-addressed table.
class PaletteBuilder {
 public:
  // The colour's index; false once the palette is full and the colour is a new one.
  bool Index(QRgb pixel, std::uint8_t& index) {
    const QRgb colour = pixel | 0xff000000U;  // never 0, the mark of an empty slot
    std::size_t slot = (colour * 0x9E3779B1U) >> (32 - kSlotBits);
    while (slots_[slot].colour != 0 && slots_[slot].colour != colour) {
      slot = (slot + 1) % kSlots;
    }
    if (slots_[slot].colour == 0) {
      if (palette_.size() == kLargestPalette) return false;
      slots_[slot] = {colour, static_cast<std::uint8_t>(palette_.size())};
      palette_.push_back({static_cast<png_byte>(qRed(colour)),
                          static_cast<png_byte>(qGreen(colour)),
                          static_cast<png_byte>(qBlue(colour))});
    }
    index = slots_[slot].index;
    return true;
  }
  std::vector<png_color> TakePalette() { return std::move(palette_); }

 private:
  static constexpr int kSlotBits = 10;  // four times the palette: short probes
  static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
  struct Slot {
    QRgb colour = 0;
    std::uint8_t index = 0;
  };
  std::array<Slot, kSlots> slots_{};
  std::vector<png_color> palette_;
};

// The palette and the indexes of the picture's pixels; none when it has more colours than a
// palette holds. A drawing's rows are mostly runs of one colour, which need no look-up.
std::optional<IndexedPixels> Indexed(const QImage& rgb32) {
  PaletteBuilder builder;
  IndexedPixels indexed;
  const auto width = static_cast<std::size_t>(rgb32.width());
  indexed.indexes.resize(width * static_cast<std::size_t>(rgb32.height()));
  std::uint8_t* out = indexed.indexes.data();
  for (int y = 0; y < rgb32.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb32.constScanLine(y));
    QRgb last = ~row[0];
    std::uint8_t index = 0;
    for (std::size_t x = 0; x < width; ++x) {
      if (row[x] != last) {
        if (!builder.Index(row[x], index)) return std::nullopt;
        last = row[x];
      }
      out[x] = index;
    }
    out += width;
  }
  indexed.palette = builder.TakePalette();
  return indexed;
}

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

// The rows to write: a palette's indexes, or else 8-bit RGB; the picture's size and resolution.
struct Rows {
  const IndexedPixels* indexed;
  const QImage* rgb;
  const QImage* picture;
};

// libpng reports its errors by a long jump back into this frame, which therefore holds nothing
// with a destructor.
bool Encode(png_structp png, png_infop info, const Rows& rows, std::string* bytes) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, bytes, Append, NoFlush);
  const auto width = static_cast<png_uint_32>(rows.picture->width());
  const auto height = static_cast<png_uint_32>(rows.picture->height());
  const int colourType = rows.indexed != nullptr ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB;
  png_set_IHDR(png, info, width, height, 8, colourType, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_pHYs(png, info, static_cast<png_uint_32>(rows.picture->dotsPerMeterX()),
               static_cast<png_uint_32>(rows.picture->dotsPerMeterY()), PNG_RESOLUTION_METER);
  if (rows.indexed != nullptr) {
    png_set_PLTE(png, info, rows.indexed->palette.data(),
                 static_cast<int>(rows.indexed->palette.size()));
  }
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, kFastestLevel);
  png_set_compression_strategy(png, Z_DEFAULT_STRATEGY);
  png_write_info(png, info);
  for (png_uint_32 y = 0; y < height; ++y) {
    png_write_row(png, rows.indexed != nullptr
                           ? rows.indexed->indexes.data() + std::size_t{y} * width
                           : rows.rgb->constScanLine(static_cast<int>(y)));
  }
  png_write_end(png, info);
  return true;
}

}  // namespace

std::optional<std::string> EncodePng(const QImage& image) {
  const QImage rgb32 = image.convertToFormat(QImage::Format_RGB32);
  const std::optional<IndexedPixels> indexed = Indexed(rgb32);
  const QImage rgb = indexed ? QImage() : rgb32.convertToFormat(QImage::Format_RGB888);
  const Rows rows{indexed ? &*indexed : nullptr, &rgb, &image};
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, IgnoreWarning);
  if (png == nullptr) return std::nullopt;
  png_infop info = png_create_info_struct(png);
  const bool encoded = info != nullptr && Encode(png, info, rows, &bytes);
  png_destroy_write_struct(&png, &info);
  if (!encoded) return std::nullopt;
  return bytes;
}

}  // namespace zevo
