// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a whole program file, or standard input, byte for byte, up to the largest program file.
#include "cli/ProgramFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "cli/CommandLineError.h"
#include "language/ProgramFileLimit.h"
#include "language/Utf8Document.h"

namespace zevo::cli {
namespace {

// Empty when all of stream was read; otherwise the reason it could not be. Reading stops one byte
// past the largest program file, so that a stream without end is not read to its end.
std::string ReadAll(std::FILE* stream, std::string& bytes) {
  char buffer[65536];
  std::size_t count = 0;
  while (bytes.size() <= kLargestProgramFile &&
         (count = std::fread(buffer, 1, sizeof buffer, stream)) > 0) {
    bytes.append(buffer, count);
  }
  if (std::ferror(stream)) return std::strerror(errno);
  if (bytes.size() > kLargestProgramFile) {
    return "longer than " + std::to_string(kLargestProgramFile) +
           " bytes, the most a program file may hold";
  }
  return "";
}

[[noreturn]] void Unreadable(std::string_view path, const std::string& reason) {
  throw CommandLineError("cannot read '" + std::string(path) + "': " + reason, false);
}

}  // namespace

std::string ReadProgramFile(std::string_view path) {
  std::string bytes;
  if (path == "-") {
    std::string reason = ReadAll(stdin, bytes);
    if (!reason.empty()) Unreadable(path, reason);
    return ProgramBytes(bytes);
  }
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(std::string(path).c_str(), "rb"),
                                                       &std::fclose);
  if (!file) Unreadable(path, std::strerror(errno));
  std::string reason = ReadAll(file.get(), bytes);
  if (!reason.empty()) Unreadable(path, reason);
  return ProgramBytes(bytes);
}

}  // namespace zevo::cli
