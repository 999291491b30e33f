// SPDX-License-Identifier: GPL-3.0-or-later
// A pseudo-terminal whose far end is a device that any program can open as a serial port: the
// virtual brick's side reads and writes the near end.
#pragma once

#include <string>

namespace zevo::device {

class PseudoTerminal {
 public:
  // Throws DeviceProblem when the system has no pseudo-terminal to give.
  PseudoTerminal();
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  // The far end's path, /dev/pts/N.
  const std::string& DevicePath() const { return path_; }
  // The near end, non-blocking.
  int Fd() const { return master_; }

 private:
  int master_ = -1;
  int keeper_ = -1;  // the far end held open, so that a program closing it does not hang it up
  std::string path_;
};

}  // namespace zevo::device
