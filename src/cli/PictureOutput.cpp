// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the picture's format, refusing an output that would replace the program, and writing
// the picture whole.
#include "cli/PictureOutput.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include <unistd.h>

#include "cli/CommandLineError.h"
#include "cli/StandardOutput.h"
#include "host/ActionError.h"
#include "qtcanvas/WholeFile.h"

namespace zevo::cli {
namespace {

// Settles where a picture goes before it is made, and delivers it afterwards. The constructor
// rejects unusable names and fixes the format; for "-" it also hands standard output over to the
// picture. CheckFolder lets a command fail before its work, and Write sends the finished bytes to
// the picture's stream or to the file. A bad name throws CommandLineError, a failed write
// ActionError.
constexpr std::string_view kStandardOutput = "-";
constexpr char kCannotEncode[] = "the picture cannot be encoded";

bool EndsWith(std::string_view path, std::string_view extension) {
  // The size is compared first, as the subtraction would otherwise reach before the path's start.
  // Only the path's letters are lowered, so extension must be lower case: "A.PNG" matches ".png".
  return path.size() >= extension.size() &&
         std::equal(
             extension.begin(), extension.end(), path.end() - extension.size(),
             [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// The same file under another name: a link, a path through other folders, or standard input
// redirected from it.
bool IsInputFile(const std::filesystem::path& out, std::string_view input) {
  const std::filesystem::path inputPath = input == "-" ? "/dev/stdin" : std::string(input);
  std::error_code ignored;
  // With an error_code neither call throws: an empty input, a pipe, or an out that does not exist
  // yet simply gives false.
  return std::filesystem::is_regular_file(inputPath, ignored) &&
         std::filesystem::equivalent(out, inputPath, ignored);
}

std::optional<std::string> WriteStandardOutput(std::string_view bytes) {
  std::FILE* out = PictureStream();
  // Cleared so that an older error is not named as the reason; if it stays zero, "write error"
  // serves. The flush is part of the test because fwrite may have only filled the buffer.
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0) {
    return std::nullopt;
  }
  return std::string(errno != 0 ? std::strerror(errno) : "write error");
}

}  // namespace

PictureFormat PictureFormatOf(std::string_view out) {
  if (out == kStandardOutput || EndsWith(out, ".png")) return PictureFormat::Png;
  if (EndsWith(out, ".svg")) return PictureFormat::Svg;
  throw CommandLineError("--out takes a .png or .svg file, or - for PNG on standard output, not '" +
                         std::string(out) + "'");
}

PictureOutput::PictureOutput(std::string_view out, std::string_view input) : path_(out) {
  // Checked before the format, so that giving the .ZVO program itself as --out is reported as the
  // input file and not as a wrong extension.
  if (out != kStandardOutput && IsInputFile(path_, input)) {
    throw CommandLineError("--out '" + path_ + "' is the input file");
  }
  format_ = PictureFormatOf(out);
  if (out != kStandardOutput) return;
  // Tested before standard output is handed over, so that a refusal leaves it as it was.
  if (isatty(STDOUT_FILENO) != 0) {
    throw CommandLineError(
        "--out - writes the PNG to standard output, which is a terminal: redirect it (> FILE or "
        "| COMMAND) or name a file");
  }
  GiveStandardOutputToThePicture();
}

void PictureOutput::Write(const QByteArray& picture) const {
  if (picture.isEmpty())
    throw ActionError(Phrase::Verbatim("cannot write '" + path_ + "': " + kCannotEncode));
  const std::string_view bytes(picture.constData(), static_cast<std::size_t>(picture.size()));
  const std::optional<std::string> reason =
      path_ == kStandardOutput ? WriteStandardOutput(bytes) : WriteWholeFile(path_, bytes);
  if (reason) throw ActionError(Phrase::Verbatim("cannot write '" + path_ + "': " + *reason));
}

void PictureOutput::CheckFolder() const {
  if (path_ == kStandardOutput) return;
  std::filesystem::path folder = std::filesystem::path(path_).parent_path();
  // A bare name such as "a.png" has an empty parent path, which access would reject; it means the
  // current folder.
  if (folder.empty()) folder = ".";
  if (access(folder.c_str(), W_OK | X_OK) != 0) {
    throw ActionError(Phrase::Verbatim("cannot write '" + path_ + "': " + std::strerror(errno)));
  }
}

}  // namespace zevo::cli
