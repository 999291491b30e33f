// SPDX-License-Identifier: GPL-3.0-or-later
// The --size WxH option: the size of the drawing area that the preview draws into.
#pragma once

#include <optional>
#include <string_view>

#include "preview/Surface.h"

namespace zevo::cli {

struct DrawingSize {
  int width = Surface::kDesignedArea.width;
  int height = Surface::kDesignedArea.height;
};

// WxH with both sides 1 to 32767 pixels; the default size without the option. Throws
// CommandLineError for anything else.
DrawingSize ParseDrawingSize(std::optional<std::string_view> option);

}  // namespace zevo::cli
