#include "cli/BrickOptions.h"

#include <optional>
#include <string>

#include "cli/CommandLineError.h"
#include "language/NumberSyntax.h"

namespace zevo::cli {
namespace {

std::int16_t NumberIn(const CommandLine& commandLine, std::string_view option, int low, int high,
                      int fallback) {
  const std::optional<std::string_view> text = commandLine.Value(option);
  if (!text) return static_cast<std::int16_t>(fallback);
  const std::optional<std::int32_t> number = ParseNumber(*text);
  if (!number || *number < low || *number > high) {
    throw CommandLineError(std::string(option) + " takes a number from " + std::to_string(low) +
                           " to " + std::to_string(high) + ", not '" + std::string(*text) + "'");
  }
  return static_cast<std::int16_t>(*number);
}

}  // namespace

BrickOptions ParseBrickOptions(const CommandLine& commandLine) {
  if (commandLine.Has("--no-brick") && commandLine.Has("--brick-port")) {
    throw CommandLineError("--brick-port and --no-brick exclude each other");
  }
  BrickOptions options;
  options.slotIndex = static_cast<std::int16_t>(NumberIn(commandLine, "--slot", 1, 5, 1) - 1);
  if (commandLine.Has("--no-brick")) {
    options.control.brickPort = std::nullopt;
  } else {
    options.control.brickPort = NumberIn(commandLine, "--brick-port", 1, 4, 1);
  }
  return options;
}

}  // namespace zevo::cli
