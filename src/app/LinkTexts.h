// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the link: Brick1's tooltip during a transfer, the brick window's Link page and the
// question when closing during a transfer, written once.
#pragma once

#include "host/TableText.h"
namespace zevo::link_texts {

// %1 the block being sent (the download's start counts as one), %2 all of them queued.
inline constexpr TableText kSendingBlock = ZEVO_TEXT("LinkTexts", "sending block %1 of %2");
inline constexpr TableText kRetryingBlock = ZEVO_TEXT("LinkTexts", "retrying block %1 of %2");
// %1 port, %2 where it leads (a device or the virtual brick), %3 what happens.
inline constexpr TableText kBrickOnPortTip =
    ZEVO_TEXT("LinkTexts", "Brick on port %1 (%2): %3. Click to see the link.");
inline constexpr TableText kBrickFound = ZEVO_TEXT("LinkTexts", "brick found on port %1 (%2)");
// After Cancel transfer: %1 the parts the brick took, %2 of how many.
inline constexpr TableText kTransferCancelled =
    ZEVO_TEXT("LinkTexts", "cancelled: %1 of %2 parts arrived");
// After a transfer whose last pass left parts missing: %1 the parts the brick does not hold, %2 of
// how many.
inline constexpr TableText kPartsNotTaken = ZEVO_TEXT("LinkTexts", "%1 of %2 parts not taken");
inline constexpr TableText kNoBrickFound = ZEVO_TEXT("LinkTexts", "no brick found yet");
// %1 the port probed.
inline constexpr TableText kLookingForBrick =
    ZEVO_TEXT("LinkTexts", "looking for the brick on port %1");
// After Cancel transfer while the brick was looked for: nothing was sent.
inline constexpr TableText kSearchCalledOff =
    ZEVO_TEXT("LinkTexts", "search for the brick called off");
// The versions of the brick found: %1 its ROM's, %2 its firmware's (MAJOR.MINOR).
inline constexpr TableText kBrickVersions = ZEVO_TEXT("LinkTexts", "Brick: ROM %1, firmware %2");
// %1 the ROM's version of a brick whose firmware is gone.
inline constexpr TableText kBrickWithoutFirmware = ZEVO_TEXT(
    "LinkTexts", "Brick: ROM %1, no firmware: load it with the tools that came with the brick");
inline constexpr TableText kIdle = ZEVO_TEXT("LinkTexts", "idle");
// %1 what is on its way.
inline constexpr TableText kCancelTransferQuestion = ZEVO_TEXT(
    "LinkTexts",
    "A transfer to the brick is running (%1). Cancel it and close ZEVO? The brick keeps only "
    "what it has taken so far.");

// The Link page; "&" marks the access letter.
inline constexpr TableText kBrickPage = ZEVO_TEXT("LinkTexts", "&Brick");
inline constexpr TableText kLinkPage = ZEVO_TEXT("LinkTexts", "&Link");
inline constexpr TableText kPortLabel = ZEVO_TEXT("LinkTexts", "Port &%1:");
// What a screen reader names the page's controls by.
inline constexpr TableText kPortName = ZEVO_TEXT("LinkTexts", "Port %1");
inline constexpr TableText kTransferProgressName = ZEVO_TEXT("LinkTexts", "Transfer progress");
inline constexpr TableText kLogName = ZEVO_TEXT("LinkTexts", "Link log");
inline constexpr TableText kNothing = ZEVO_TEXT("LinkTexts", "nothing");
inline constexpr TableText kVirtualBrick = ZEVO_TEXT("LinkTexts", "virtual brick");
inline constexpr TableText kOtherDevice = ZEVO_TEXT("LinkTexts", "other device\u2026");  // UTF-8
inline constexpr TableText kOtherDeviceCaption = ZEVO_TEXT("LinkTexts", "Other device");
inline constexpr TableText kOtherDevicePrompt = ZEVO_TEXT("LinkTexts", "The tower's device:");
inline constexpr TableText kLookAgain = ZEVO_TEXT("LinkTexts", "Look for devices &again");
inline constexpr TableText kStateLabel = ZEVO_TEXT("LinkTexts", "Link: %1");
// %1 seconds.
inline constexpr TableText kTimeLeft = ZEVO_TEXT("LinkTexts", "about %1 s left");
inline constexpr TableText kRetries = ZEVO_TEXT("LinkTexts", "retries: %1");
inline constexpr TableText kCancelTransfer = ZEVO_TEXT("LinkTexts", "&Cancel transfer");
inline constexpr TableText kSaveLog = ZEVO_TEXT("LinkTexts", "Save lo&g...");
inline constexpr TableText kClearLog = ZEVO_TEXT("LinkTexts", "Clear");
inline constexpr TableText kSaveLogCaption = ZEVO_TEXT("LinkTexts", "Save the link log");
inline constexpr TableText kSaveLogFilter = ZEVO_TEXT("LinkTexts", "Text (*.txt)");

}  // namespace zevo::link_texts
