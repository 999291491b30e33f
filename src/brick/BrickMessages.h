// SPDX-License-Identifier: GPL-3.0-or-later
// The texts that the brick transfers show in error boxes.
#pragma once

#include "host/TableText.h"

namespace zevo {

inline constexpr TableText kCommunicationProblem =
    ZEVO_TEXT("BrickMessages", "Communicationproblem");
// A "Download" or "PLO&TTER-program" while an earlier transfer is still on its way.
inline constexpr TableText kStillSending =
    ZEVO_TEXT("BrickMessages",
              "A transfer to the brick is still running: wait until it has ended, or cancel it on "
              "the Link page of the brick window.");
// %1 the number of the task whose transfer failed.
inline constexpr TableText kTransmitError =
    ZEVO_TEXT("BrickMessages", "An error occured while transmitting task %1");

// %1 the port: two messages in a row got no reply at all, and the transfer stopped there.
inline constexpr TableText kBrickStoppedAnswering =
    ZEVO_TEXT("BrickMessages", "The brick on port %1 stopped answering");
// %1 the port whose tower's device was unplugged or closed during the transfer.
inline constexpr TableText kTowerWentAway =
    ZEVO_TEXT("BrickMessages", "The tower's device on port %1 went away: is the tower plugged in?");

}  // namespace zevo
