// SPDX-License-Identifier: GPL-3.0-or-later
// What the link is doing, in words: for Brick1's lamp and tooltip, the Link page and the question
// when closing during a transfer.
#pragma once

#include <QString>
#include <optional>

#include "brick/BrickTransfer.h"
#include "brick/CompilingControl.h"
#include "brick/PortLinks.h"

namespace zevo {

// "sending block 3 of 92", "retrying block 3 of 92".
QString TransferText(const TransferProgress& progress, bool retrying);
// Seconds left, from the time the messages so far took; none before the first has gone.
std::optional<double> SecondsLeft(const TransferProgress& progress);
// Where a binding leads: the device's path, "virtual brick" or "nothing".
QString BindingName(const PortBinding& binding);
// The versions of the brick found, as the Link page shows them; empty when none were told.
QString VersionsText(const std::optional<BrickVersions>& versions);
// The last transfer, ended without all of its parts: by Cancel transfer, or with parts the brick
// did not take after its last pass. The plan counts the parts, also those a later pass took.
struct ShortTransfer {
  bool cancelled;
  int taken;
  int total;
};
std::optional<ShortTransfer> EndedShort(const TransferProgress& progress, const TransferPlan& plan);
// The search for the brick ("looking for the brick on port 2"), the transfer on its way ("sending
// block 3 of 92"), or, until the next starts, a search called off or the last transfer that ended
// short ("cancelled: 3 of 14 parts arrived", "3 of 14 parts not taken"); none otherwise.
std::optional<QString> TransferStateText(const CompilingControl& control,
                                         const BrickTransfer& transfer);
// The link's state line: the transfer's state, or where the brick was found.
QString LinkStateText(const CompilingControl& control, const BrickTransfer& transfer,
                      const PortLinks& ports);
QString CancelTransferQuestion(const TransferProgress& progress);

}  // namespace zevo
