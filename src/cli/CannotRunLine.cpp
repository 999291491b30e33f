// SPDX-License-Identifier: GPL-3.0-or-later
// Where the instruction was, its bytes and its time.
#include "cli/CannotRunLine.h"

#include <array>
#include <cstdio>

namespace zevo::cli {

// Appends the place, the bytes and the time to one line, formatting each number in a small buffer
// that the next one overwrites.
std::string CannotRunLine(const CannotRun& refused, SimTime start) {
  std::array<char, 32> text{};
  std::string line = "cannot-run";
  // A negative task number marks an instruction from a message, which gets no address.
  if (refused.task < 0) {
    line += " message";
  } else {
    line += " task " + std::to_string(refused.task);
    if (refused.subroutine >= 0) line += " subroutine " + std::to_string(refused.subroutine);
    // Four digits are the minimum: 0x12 prints as 0012.
    std::snprintf(text.data(), text.size(), " %04zx", refused.address);
    line += text.data();
  }
  for (std::uint8_t byte : refused.bytes) {
    std::snprintf(text.data(), text.size(), " %02x", byte);
    line += text.data();
  }
  std::snprintf(text.data(), text.size(), " %.3f",
                std::chrono::duration<double>(refused.time - start).count());
  return line + text.data();
}

}  // namespace zevo::cli
