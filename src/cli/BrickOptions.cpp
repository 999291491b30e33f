// SPDX-License-Identifier: GPL-3.0-or-later
// Reading --slot, --brick-port and --no-brick into the brick options.
#include "cli/BrickOptions.h"

#include <optional>

#include "cli/CommandLineError.h"

namespace zevo::cli {

// Turns the brick commands' options into one BrickOptions, refusing options that belong to
// different controls before it reads a value, and leaves the text of --port to ParseBoundPort,
// which splits it at the first '='.
BoundPort ParseBoundPort(std::string_view value) {
  const std::size_t equals = value.find('=');
  const std::string_view number = value.substr(0, equals);
  const bool portNumber =
      number.size() == 1 && number[0] >= '0' + kFirstPort && number[0] <= '0' + kLastPort;
  // Without '=' substr returns the whole text, so "3" passes as a port number and only the npos
  // test refuses it; "3=" fails for its empty device and "12=virtual" for its two digits.
  if (equals == std::string_view::npos || !portNumber || equals + 1 == value.size()) {
    throw CommandLineError("--port takes N=DEVICE or N=virtual, N from 1 to 4");
  }
  return {number[0] - '0', BindingFromText(value.substr(equals + 1))};
}

BrickOptions ParseBrickOptions(const CommandLine& commandLine) {
  if (commandLine.Has("--no-brick") && commandLine.Has("--brick-port")) {
    throw CommandLineError("--brick-port and --no-brick exclude each other");
  }
  const bool recording = commandLine.Has("--no-brick") || commandLine.Has("--brick-port");
  if (recording && commandLine.Has("--port")) {
    throw CommandLineError(
        "--port sends through the compiling control; --brick-port and "
        "--no-brick set up the recording control");
  }
  BrickOptions options;
  options.slotIndex = static_cast<std::int16_t>(commandLine.Number("--slot", 1, 5, 1) - 1);
  if (commandLine.Has("--no-brick")) {
    options.control.brickPort = std::nullopt;
  } else {
    // With --port this branch runs too and leaves brickPort at 1, since --brick-port was refused
    // above.
    options.control.brickPort =
        static_cast<std::int16_t>(commandLine.Number("--brick-port", 1, 4, 1));
  }
  if (const std::optional<std::string_view> port = commandLine.Value("--port")) {
    options.port = ParseBoundPort(*port);
  }
  return options;
}

}  // namespace zevo::cli
