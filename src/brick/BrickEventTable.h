// SPDX-License-Identifier: GPL-3.0-or-later
// The nine events of the brick control as its description lists them, in DispID order. The
// control raises two of them, RetransmitInfo and DownloadDone; only those two reach BrickEvents.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zevo {

struct BrickEventInfo {
  int dispId;
  std::string_view name;
  std::string_view parameters;  // after Sender
};

inline constexpr std::array<BrickEventInfo, 9> kBrickEvents{{
    {1, "InputChange", "Number: 16-bit, Value: 16-bit"},
    {2, "VariableChange", "Number: 16-bit, Value: 16-bit"},
    {3, "RetransmitInfo", "RetransmitCount: 16-bit"},
    {4, "DownloadDone", "ErrorCode: 16-bit, DownloadNo: 16-bit"},
    {5, "DownloadTime", "DownloadTimeInMS: 32-bit"},
    {6, "AsyncronBrickError", "Number: 16-bit, Description: text, passed in and out"},
    {7, "DownloadSize", "DownloadSizeInBytes: 32-bit"},
    {8, "DownloadTimeAndSize", "timeInDeciSeconds: 32-bit, sizeInBytes: 32-bit"},
    {9, "downloadStatus", "timeInMS: 32-bit, sizeInBytes: 32-bit, taskNo: 16-bit"},
}};

inline constexpr int kRetransmitInfoEvent = 3;
inline constexpr int kDownloadDoneEvent = 4;

constexpr std::string_view EventName(int dispId) {
  return kBrickEvents[static_cast<std::size_t>(dispId - 1)].name;
}

namespace event_table_check {

constexpr bool NumberedFromOne() {
  for (std::size_t i = 0; i < kBrickEvents.size(); ++i) {
    if (kBrickEvents[i].dispId != static_cast<int>(i) + 1) return false;
  }
  return true;
}

}  // namespace event_table_check

static_assert(event_table_check::NumberedFromOne());

}  // namespace zevo
