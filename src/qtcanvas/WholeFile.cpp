// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file through a temporary file and a rename, every write checked.
#include "qtcanvas/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace zevo {
namespace {

using Reason = std::optional<std::string>;

Reason SystemReason() {
  return std::string(std::strerror(errno));
}

// Every byte to the open file descriptor, however many calls it takes.
Reason WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return SystemReason();
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return std::nullopt;
}

// A device or a pipe has no directory entry to replace: it takes the bytes as they come.
Reason WriteInPlace(const std::string& path, std::string_view bytes) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (descriptor < 0) return SystemReason();
  Reason reason = WriteAll(descriptor, bytes);
  if (::close(descriptor) != 0 && !reason) reason = SystemReason();
  return reason;
}

// The mode a new file gets from the process's umask.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// The temporary file takes the target's mode (a new file's from the umask), then its contents,
// then reaches the disk.
Reason FillTemporary(int descriptor, mode_t mode, std::string_view bytes) {
  if (::fchmod(descriptor, mode) != 0) return SystemReason();
  if (Reason reason = WriteAll(descriptor, bytes)) return reason;
  if (::fsync(descriptor) != 0) return SystemReason();
  return std::nullopt;
}

Reason ReplaceWhole(const std::string& target, mode_t mode, std::string_view bytes) {
  std::string temporary = target + ".XXXXXX";
  const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (descriptor < 0) return SystemReason();
  Reason reason = FillTemporary(descriptor, mode, bytes);
  if (::close(descriptor) != 0 && !reason) reason = SystemReason();
  if (!reason && ::rename(temporary.c_str(), target.c_str()) != 0) reason = SystemReason();
  if (reason) ::unlink(temporary.c_str());
  return reason;
}

}  // namespace

std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view bytes) {
  struct stat existing {};
  if (::stat(path.c_str(), &existing) != 0) {
    if (errno != ENOENT) return SystemReason();
    return ReplaceWhole(path, NewFileMode(), bytes);
  }
  if (!S_ISREG(existing.st_mode)) return WriteInPlace(path, bytes);
  // A link is replaced at the file it names, so that the link stays.
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) return SystemReason();
  return ReplaceWhole(resolved, existing.st_mode & 07777, bytes);
}

}  // namespace zevo
