// SPDX-License-Identifier: GPL-3.0-or-later
// The limit read from the command line and handed to the workbench with its failure text.
#include "cli/TimeLimit.h"

#include <chrono>
#include <string>

namespace zevo::cli {
namespace {

constexpr std::int32_t kLongestLimit = 24 * 3600;

}  // namespace

void ApplyTimeLimit(const CommandLine& commandLine, Workbench& workbench) {
  const std::int32_t seconds = commandLine.Number(kTimeLimitOption.name, 1, kLongestLimit, 0);
  if (seconds == 0) return;
  workbench.LimitPreviewTime(
      std::chrono::seconds(seconds),
      "the preview ran longer than --time-limit " + std::to_string(seconds) + " s");
}

}  // namespace zevo::cli
