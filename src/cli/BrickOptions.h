// SPDX-License-Identifier: GPL-3.0-or-later
// The options of zevoc's brick commands: the slot as the user sees it, where the recording
// control's brick answers, or the port bound to a tower's device or the virtual brick.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "brick/PortLinks.h"
#include "brick/RecordingControl.h"
#include "cli/CommandLine.h"

namespace zevo::cli {

inline constexpr std::array<OptionSpec, 4> kBrickOptions{{
    {"--slot", true},
    {"--brick-port", true},
    {"--no-brick", false},
    {"--port", true},
}};

// --port N=DEVICE|virtual: one serial port and what it leads to.
struct BoundPort {
  int port;
  PortBinding binding;
};

struct BrickOptions {
  std::int16_t slotIndex = 0;  // --slot N selects program slot N - 1
  RecordingControlConfig control;
  std::optional<BoundPort> port;  // given: the compiling control over this port instead
};

// --slot 1 to 5 (default 1); --brick-port 1 to 4 (default 1) or --no-brick, not both. Throws
// CommandLineError for anything else.
BrickOptions ParseBrickOptions(const CommandLine& commandLine);
// The value of --port, N=DEVICE or N=virtual with N from 1 to 4; throws CommandLineError.
BoundPort ParseBoundPort(std::string_view value);

}  // namespace zevo::cli
