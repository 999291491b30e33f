// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing WxH into the drawing area's width and height.
#include "cli/DrawingSize.h"

#include <charconv>
#include <string>

#include "cli/CommandLineError.h"

namespace zevo::cli {
namespace {

// Splits the option's text at its first 'x' and reads each half as a side from 1 to this limit,
// with one error for every malformed size.
constexpr int kLargestSide = 32767;

std::optional<int> ParseSide(std::string_view digits) {
  int value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars stops without an error at the first character that is no digit, so for "10x20x30"
  // the second half "20x30" yields 20 and only the end test refuses it.
  bool whole = error == std::errc() && end == digits.data() + digits.size();
  if (!whole || value < 1 || value > kLargestSide) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

DrawingSize ParseDrawingSize(std::optional<std::string_view> option) {
  if (!option) return {};
  std::size_t cross = option->find('x');
  std::optional<int> width;
  std::optional<int> height;
  if (cross != std::string_view::npos && cross > 0 && cross + 1 < option->size()) {
    width = ParseSide(option->substr(0, cross));
    height = ParseSide(option->substr(cross + 1));
  }
  // Both sides are still empty when the 'x' is missing or at an edge.
  if (!width || !height) {
    throw CommandLineError("--size takes WxH, two whole numbers from 1 to " +
                           std::to_string(kLargestSide) + ", not '" + std::string(*option) + "'");
  }
  return {*width, *height};
}

}  // namespace zevo::cli
