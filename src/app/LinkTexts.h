// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the link: Brick1's tooltip during a transfer, the brick window's Link page and the
// question when closing during a transfer, written once.
#pragma once

namespace zevo::link_texts {

// %1 the block being sent (the download's start counts as one), %2 all of them queued.
inline constexpr char kSendingBlock[] = "sending block %1 of %2";
inline constexpr char kRetryingBlock[] = "retrying block %1 of %2";
// %1 port, %2 where it leads (a device or the virtual brick), %3 what happens.
inline constexpr char kBrickOnPortTip[] = "Brick on port %1 (%2): %3. Click to see the link.";
inline constexpr char kBrickFound[] = "brick found on port %1 (%2)";
inline constexpr char kNoBrickFound[] = "no brick found yet";
inline constexpr char kIdle[] = "idle";
// %1 what is on its way.
inline constexpr char kCancelTransferQuestion[] =
    "A transfer to the brick is running (%1). Cancel it and close ZEVO? The brick keeps only "
    "what it has taken so far.";

// The Link page.
inline constexpr char kBrickPage[] = "Brick";
inline constexpr char kLinkPage[] = "Link";
inline constexpr char kPortLabel[] = "Port %1:";
inline constexpr char kNothing[] = "nothing";
inline constexpr char kVirtualBrick[] = "virtual brick";
inline constexpr char kOtherDevice[] = "other device\u2026";  // UTF-8
inline constexpr char kOtherDeviceCaption[] = "Other device";
inline constexpr char kOtherDevicePrompt[] = "The tower's device:";
inline constexpr char kLookAgain[] = "Look for devices again";
inline constexpr char kStateLabel[] = "Link: %1";
// %1 seconds.
inline constexpr char kTimeLeft[] = "about %1 s left";
inline constexpr char kRetries[] = "retries: %1";
inline constexpr char kCancelTransfer[] = "Cancel transfer";
inline constexpr char kSaveLog[] = "Save log...";
inline constexpr char kClearLog[] = "Clear";
inline constexpr char kSaveLogCaption[] = "Save the link log";
inline constexpr char kSaveLogFilter[] = "Text (*.txt)";
inline constexpr char kCannotSaveLog[] = "Cannot create file ";

}  // namespace zevo::link_texts
