// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of --out's format: the extension decides, any other is refused before anything runs.
#include "cli/PictureOutput.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "cli/CommandLineError.h"

namespace zevo::cli {
namespace {

TEST(PictureOutput, TheExtensionDecidesTheFormat) {
  const std::pair<std::string_view, PictureFormat> formats[] = {
      {"a.png", PictureFormat::Png},
      {"folder.svg/A.PNG", PictureFormat::Png},
      {"paper.Svg", PictureFormat::Svg},
  };
  for (const auto& [path, format] : formats) EXPECT_EQ(PictureFormatOf(path), format) << path;
  for (std::string_view path : {"a.jpg", "png", "a.png.txt", "a.svgz", ""}) {
    EXPECT_THROW(PictureFormatOf(path), CommandLineError) << path;
  }
}

}  // namespace
}  // namespace zevo::cli
