// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the pair, and the far end raw from the start.
#include "device/PseudoTerminal.h"

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "device/DeviceTexts.h"
#include "device/TowerDevice.h"

namespace zevo::device {

// Opens the near end, then grants and unlocks it, because the far end cannot be opened before
// that, and sets the line through the far end.
PseudoTerminal::PseudoTerminal() {
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  const char* name =
      master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0 ? ptsname(master_) : nullptr;
  if (name == nullptr) {
    const int error = errno;
    // The destructor does not run when the constructor throws, so the near end is closed here;
    // errno was saved first because close() may change it.
    if (master_ >= 0) close(master_);
    throw DeviceProblem(DeviceFailed("/dev/ptmx", std::strerror(error)));
  }
  path_ = name;
  keeper_ = open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (keeper_ >= 0) SetLinkLineSettings(keeper_);
}

PseudoTerminal::~PseudoTerminal() {
  if (keeper_ >= 0) close(keeper_);
  if (master_ >= 0) close(master_);
}

}  // namespace zevo::device
