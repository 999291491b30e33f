// The options of zevoc's brick commands: the slot as the user sees it, and where the recording
// control's brick answers.
#pragma once

#include <array>
#include <cstdint>

#include "brick/RecordingControl.h"
#include "cli/CommandLine.h"

namespace zevo::cli {

inline constexpr std::array<OptionSpec, 3> kBrickOptions{{
    {"--slot", true},
    {"--brick-port", true},
    {"--no-brick", false},
}};

struct BrickOptions {
  std::int16_t slotIndex = 0;  // --slot N selects program slot N - 1
  RecordingControlConfig control;
};

// --slot 1 to 5 (default 1); --brick-port 1 to 4 (default 1) or --no-brick, not both. Throws
// CommandLineError for anything else.
BrickOptions ParseBrickOptions(const CommandLine& commandLine);

}  // namespace zevo::cli
