// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a tower's device with errors that say what to do, and its reads and writes by poll().
#include "device/TowerDevice.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "device/DeviceTexts.h"

namespace zevo::device {
namespace {

// The permission bits as ls -l shows them, with the file type in front.
std::string ModeText(mode_t mode) {
  std::string text = S_ISCHR(mode) ? "c" : S_ISDIR(mode) ? "d" : "-";
  const char* letters = "rwxrwxrwx";
  for (int bit = 0; bit < 9; ++bit) {
    text += (mode & (0400 >> bit)) != 0 ? letters[bit] : '-';
  }
  return text;
}

[[noreturn]] void ThrowOpenProblem(const std::string& path, int error) {
  struct stat status {};
  if (error == ENOENT || error == ENODEV || error == ENXIO)
    throw DeviceProblem(MissingDevice(path));
  if ((error == EACCES || error == EPERM) && stat(path.c_str(), &status) == 0) {
    const group* owner = getgrgid(status.st_gid);
    const std::string group = owner != nullptr ? owner->gr_name : std::to_string(status.st_gid);
    const bool groupMayUse = (status.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
    throw DeviceProblem(PermissionRefused(path, ModeText(status.st_mode), group, groupMayUse));
  }
  if (error == EBUSY) throw DeviceProblem(DeviceInUse(path));
  throw DeviceProblem(DeviceFailed(path, std::strerror(error)));
}

// Rounded up: a wait rounded down to 0 would end a try before its time.
int MillisecondsUntil(LinkClock::TimePoint deadline) {
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::clamp<long long>(left.count(), 0, 60000));
}

}  // namespace

bool SetLinkLineSettings(int fd) {
  termios settings{};
  if (tcgetattr(fd, &settings) != 0) return false;
  cfmakeraw(&settings);
  settings.c_cflag &= ~static_cast<tcflag_t>(CSIZE | CSTOPB | CRTSCTS);
  settings.c_cflag |= CS8 | PARENB | PARODD | CLOCAL | CREAD;
  settings.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
  cfsetispeed(&settings, B2400);
  cfsetospeed(&settings, B2400);
  // Some systems answer a change that leaves nothing to change with an error; what counts is the
  // settings that hold afterwards.
  tcsetattr(fd, TCSANOW, &settings);
  termios now{};
  return tcgetattr(fd, &now) == 0 && cfgetospeed(&now) == B2400 && (now.c_cflag & CSIZE) == CS8 &&
         (now.c_lflag & (ICANON | ECHO)) == 0;
}

TowerDevice::TowerDevice(const std::string& path) : path_(path) {
  fd_ = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) ThrowOpenProblem(path, errno);
  wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (wake_ < 0) {
    const int error = errno;
    Close();
    throw DeviceProblem(DeviceFailed(path, std::strerror(error)));
  }
  // A file or a pipe is no tower: the link's messages would be written into a program or a
  // picture that a mistyped path names.
  struct stat status {};
  if (fstat(fd_, &status) != 0 || !S_ISCHR(status.st_mode)) {
    Close();
    throw DeviceProblem(NotADevice(path));
  }
  // Another program holding the device (or this one on another port) would steal the replies.
  if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    Close();
    throw DeviceProblem(DeviceInUse(path));
  }
  terminal_ = isatty(fd_) != 0;
  if (terminal_) {
    ioctl(fd_, TIOCEXCL);
    if (!SetLinkLineSettings(fd_)) {
      Close();
      throw DeviceProblem(LineSettingsRefused(path));
    }
    tcflush(fd_, TCIOFLUSH);
  }
}

TowerDevice::~TowerDevice() {
  if (terminal_) ioctl(fd_, TIOCNXCL);
  Close();
}

void TowerDevice::Close() {
  close(fd_);
  if (wake_ >= 0) close(wake_);
}

bool TowerDevice::Write(std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(fd_, bytes.data() + done, bytes.size() - done);
    if (written > 0) {
      done += static_cast<std::size_t>(written);
      continue;
    }
    if (written < 0 && errno != EAGAIN && errno != EINTR) return Failed(errno);
    pollfd ready{fd_, POLLOUT, 0};
    if (poll(&ready, 1, 1000) <= 0) return false;
    if ((ready.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return Failed(EIO);
  }
  // The echo's deadline counts from the last byte on the wire.
  return !terminal_ || tcdrain(fd_) == 0 || Failed(errno);
}

std::vector<std::uint8_t> TowerDevice::Read(LinkClock::TimePoint deadline) {
  while (!gone_) {
    std::array<pollfd, 2> ready{pollfd{fd_, POLLIN, 0}, pollfd{wake_, POLLIN, 0}};
    const int events = poll(ready.data(), ready.size(), MillisecondsUntil(deadline));
    if (events < 0 && errno == EINTR) continue;
    if (events <= 0) return {};
    if ((ready[1].revents & POLLIN) != 0) {
      std::uint64_t wakes = 0;
      if (read(wake_, &wakes, sizeof wakes) < 0) return {};
      return {};
    }
    if ((ready[0].revents & POLLNVAL) != 0) {
      Failed(EBADF);
      break;
    }
    std::vector<std::uint8_t> bytes(256);
    const ssize_t count = read(fd_, bytes.data(), bytes.size());
    if (count > 0) {
      bytes.resize(static_cast<std::size_t>(count));
      return bytes;
    }
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    // Nothing to read after poll said there was: the far end hung up.
    Failed(count < 0 ? errno : EIO);
  }
  return {};
}

void TowerDevice::Wake() {
  const std::uint64_t one = 1;
  if (write(wake_, &one, sizeof one) < 0) return;
}

// An error of the device itself, not of one read or write, means it went away.
bool TowerDevice::Failed(int error) {
  if (error == EIO || error == ENODEV || error == ENXIO || error == EBADF || error == EPIPE) {
    gone_ = true;
  }
  return false;
}

}  // namespace zevo::device
