// SPDX-License-Identifier: GPL-3.0-or-later
// Block numbers count from 1 and include the download's start message.
#include "app/LinkStatus.h"

#include <chrono>

#include "app/LinkTexts.h"
#include "app/Translated.h"

namespace zevo {
namespace {

namespace t = link_texts;

}  // namespace

QString TransferText(const TransferProgress& progress, bool retrying) {
  // The block on its way is the one after those done: with 2 of 92 done it is 3. The cap keeps the
  // text at 92 of 92, not 93, once the last is done.
  const int block = std::min(progress.messagesDone + 1, progress.messagesTotal);
  return Translated(retrying ? t::kRetryingBlock : t::kSendingBlock)
      .arg(block)
      .arg(progress.messagesTotal);
}

std::optional<double> SecondsLeft(const TransferProgress& progress) {
  // Without a finished message there is no average to go by, and the division below would be by
  // zero.
  if (progress.messagesDone == 0) return std::nullopt;
  const double each =
      std::chrono::duration<double>(progress.elapsed).count() / progress.messagesDone;
  // The average so far times the messages left: 10 of 92 done in 5 s gives 0.5 s each, so 82 * 0.5
  // = 41 s.
  return each * (progress.messagesTotal - progress.messagesDone);
}

QString BindingName(const PortBinding& binding) {
  switch (binding.kind) {
    case PortBinding::Virtual:
      return Translated(t::kVirtualBrick);
    case PortBinding::Device:
      return QString::fromStdString(binding.device);
    case PortBinding::Nothing:
      break;
  }
  return Translated(t::kNothing);
}

QString VersionsText(const std::optional<BrickVersions>& versions) {
  if (!versions) return {};
  const QString rom = QString::fromStdString(VersionText(versions->romMajor, versions->romMinor));
  if (!versions->HasFirmware()) return Translated(t::kBrickWithoutFirmware).arg(rom);
  return Translated(t::kBrickVersions)
      .arg(rom,
           QString::fromStdString(VersionText(versions->firmwareMajor, versions->firmwareMinor)));
}

std::optional<ShortTransfer> EndedShort(const TransferProgress& progress,
                                        const TransferPlan& plan) {
  if (progress.busy) return std::nullopt;
  const auto taken = static_cast<int>(plan.Taken());
  // Both counts are of the plan's parts, not of the messages in progress, so retries do not swell
  // them.
  const auto total = static_cast<int>(plan.Total());
  // A cancelled plan never hears of the parts that were dropped: it still awaits them.
  if (progress.cancelled) return ShortTransfer{true, taken, total};
  // While the plan still awaits a part, the transfer has not ended short, however few were taken.
  if (!plan.Awaiting() && taken < total) return ShortTransfer{false, taken, total};
  return std::nullopt;
}

std::optional<QString> TransferStateText(const CompilingControl& control,
                                         const BrickTransfer& transfer) {
  if (transfer.Searching()) return Translated(t::kLookingForBrick).arg(control.ComPortNo());
  const TransferProgress progress = control.Progress();
  if (progress.busy) return TransferText(progress, control.Log().Retrying());
  // Asked before the plan: a search called off sent nothing, so the plan's counts would tell of
  // something else.
  if (transfer.SearchCalledOff()) return Translated(t::kSearchCalledOff);
  const std::optional<ShortTransfer> ended = EndedShort(progress, transfer.Plan());
  if (!ended) return std::nullopt;
  if (ended->cancelled)
    return Translated(t::kTransferCancelled).arg(ended->taken).arg(ended->total);
  // Counts what is missing, unlike the cancelled text above: 11 of 14 taken reads as 3 of 14 not
  // taken.
  return Translated(t::kPartsNotTaken).arg(ended->total - ended->taken).arg(ended->total);
}

QString LinkStateText(const CompilingControl& control, const BrickTransfer& transfer,
                      const PortLinks& ports) {
  // Where the brick was found shows only when no search or transfer has anything to tell.
  if (const std::optional<QString> state = TransferStateText(control, transfer)) return *state;
  const int port = control.BrickPort();
  // Port 0 stands for no brick found and has no binding to look up.
  if (port == 0) return Translated(t::kNoBrickFound);
  // The name goes in last, so that a percent sign in a device's path is not taken for a place to
  // fill.
  return Translated(t::kBrickFound).arg(port).arg(BindingName(ports.Binding(port)));
}

QString CancelTransferQuestion(const TransferProgress& progress) {
  // Worded as sending even during a retry, since the question is given only the progress.
  return Translated(t::kCancelTransferQuestion).arg(TransferText(progress, false));
}

}  // namespace zevo
