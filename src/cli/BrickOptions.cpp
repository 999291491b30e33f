// Reading --slot, --brick-port and --no-brick into the brick options.
#include "cli/BrickOptions.h"

#include <optional>

#include "cli/CommandLineError.h"

namespace zevo::cli {
BrickOptions ParseBrickOptions(const CommandLine& commandLine) {
  if (commandLine.Has("--no-brick") && commandLine.Has("--brick-port")) {
    throw CommandLineError("--brick-port and --no-brick exclude each other");
  }
  BrickOptions options;
  options.slotIndex = static_cast<std::int16_t>(commandLine.Number("--slot", 1, 5, 1) - 1);
  if (commandLine.Has("--no-brick")) {
    options.control.brickPort = std::nullopt;
  } else {
    options.control.brickPort =
        static_cast<std::int16_t>(commandLine.Number("--brick-port", 1, 4, 1));
  }
  return options;
}

}  // namespace zevo::cli
