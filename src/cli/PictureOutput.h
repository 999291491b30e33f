// SPDX-License-Identifier: GPL-3.0-or-later
// The --out PICTURE of render and simulate: its format by the extension, the name as the system
// gives it, never the input file; "-" is standard output.
#pragma once

#include <QByteArray>
#include <string>
#include <string_view>

#include "cli/CommandLine.h"

namespace zevo::cli {

inline constexpr OptionSpec kOutOption{"--out", true, "-o"};

enum class PictureFormat { Png, Svg };

// .png or .svg, in any letter case; "-" is PNG on standard output. Throws CommandLineError for
// any other name.
PictureFormat PictureFormatOf(std::string_view out);

class PictureOutput {
 public:
  // Throws CommandLineError (exit status 2) when out names the same file as input, however named,
  // or neither format (see PictureFormatOf); input "-" is standard input, an empty input none. Out
  // "-" gives standard output to the picture alone (see StandardOutput.h), and is refused the
  // same way when standard output is a terminal, where the bytes would garble the screen.
  PictureOutput(std::string_view out, std::string_view input);

  PictureFormat Format() const { return format_; }
  // Writes the encoded picture whole or not at all; throws ActionError "cannot write 'OUT':
  // REASON" when it cannot, so that the action fails and an existing file stays as it was.
  void Write(const QByteArray& picture) const;
  // Throws that ActionError at once when the picture's folder is missing or cannot be written, for
  // a command that writes its picture only at its end.
  void CheckFolder() const;

 private:
  std::string path_;
  PictureFormat format_ = PictureFormat::Png;
};

}  // namespace zevo::cli
