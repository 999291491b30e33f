// SPDX-License-Identifier: GPL-3.0-or-later
// The texts that the brick transfers show in error boxes.
#pragma once

#include "host/TableText.h"

namespace zevo {

inline constexpr TableText kCommunicationProblem =
    ZEVO_TEXT("BrickMessages", "Communicationproblem");
// %1 the port of a brick that answers but whose firmware is gone.
inline constexpr TableText kNoFirmware =
    ZEVO_TEXT("BrickMessages",
              "The brick on port %1 answers but has no firmware: load its firmware with the tools "
              "that came with the brick, then try again.");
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

// The one report of a transfer whose parts did not all arrive. %1 how many were not taken, %2 of
// how many, %3 the list of them (kTaskPart, kSubroutinePart), %4 why (a reason below).
inline constexpr TableText kPartsNotTaken =
    ZEVO_TEXT("BrickMessages",
              "%1 of %2 parts not taken: %3 (%4). Send again to complete it: what the brick took "
              "is not sent again.");
// A transfer of one part: %1 the part (kTaskPart), %2 why.
inline constexpr TableText kTransmitErrorBecause =
    ZEVO_TEXT("BrickMessages", "An error occured while transmitting %1: %2");
inline constexpr TableText kTaskPart = ZEVO_TEXT("BrickMessages", "task %1");
inline constexpr TableText kSubroutinePart = ZEVO_TEXT("BrickMessages", "subroutine %1");
// %1 a part, %2 the parts after it.
inline constexpr TableText kPartList = ZEVO_TEXT("BrickMessages", "%1, %2");
inline constexpr TableText kReasonNoEcho =
    ZEVO_TEXT("BrickMessages", "no echo: is the tower plugged in and facing the brick?");
inline constexpr TableText kReasonNoReply =
    ZEVO_TEXT("BrickMessages", "no reply: is the brick switched on and facing the tower?");
inline constexpr TableText kReasonBadReply =
    ZEVO_TEXT("BrickMessages", "the replies came broken: bring the tower closer to the brick");
// %1 the brick's status byte.
inline constexpr TableText kReasonRefused =
    ZEVO_TEXT("BrickMessages", "the brick refused it (status %1)");

}  // namespace zevo
