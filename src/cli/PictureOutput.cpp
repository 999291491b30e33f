// Refusing an output that would replace the program, and writing the picture whole.
#include "cli/PictureOutput.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "cli/CommandLineError.h"
#include "host/ActionError.h"
#include "qtcanvas/PictureFile.h"

namespace zevo::cli {
namespace {

// The same file under another name: a link, a path through other folders, or standard input
// redirected from it.
bool IsInputFile(const std::filesystem::path& out, std::string_view input) {
  const std::filesystem::path inputPath = input == "-" ? "/dev/stdin" : std::string(input);
  std::error_code ignored;
  return std::filesystem::is_regular_file(inputPath, ignored) &&
         std::filesystem::equivalent(out, inputPath, ignored);
}

}  // namespace

PictureOutput::PictureOutput(std::string_view out, std::string_view input) : path_(out) {
  if (IsInputFile(path_, input)) {
    throw CommandLineError("--out '" + path_ + "' is the input file");
  }
}

void PictureOutput::Write(const QImage& picture) const {
  if (const std::optional<std::string> reason = WritePngFile(path_, picture)) {
    throw ActionError("cannot write '" + path_ + "': " + *reason);
  }
}

}  // namespace zevo::cli
