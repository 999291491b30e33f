// The --size WxH option: the size of the drawing area that the preview draws into.
#pragma once

#include <optional>
#include <string_view>

namespace zevo::cli {

struct DrawingSize {
  int width = 460;  // the drawing area of the main window at its designed size
  int height = 413;
};

// WxH with both sides 1 to 32767 pixels; the default size without the option. Throws
// CommandLineError for anything else.
DrawingSize ParseDrawingSize(std::optional<std::string_view> option);

}  // namespace zevo::cli
