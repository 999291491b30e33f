// SPDX-License-Identifier: GPL-3.0-or-later
// Recording each call and property setting, answering the link probes as configured, and
// reporting each sent block's download as done.
#include "brick/RecordingControl.h"

#include <algorithm>

#include "brick/ControlListing.h"
#include "host/ActionError.h"

namespace zevo {
namespace {

constexpr std::int16_t kTrue = 1;
constexpr std::int16_t kFalse = 0;

std::int16_t Boolean(bool value) {
  return value ? kTrue : kFalse;
}

}  // namespace

RecordingControl::RecordingControl(HostLoop& loop, RecordingControlConfig config)
    : loop_(loop), config_(std::move(config)) {}

std::int16_t RecordingControl::Invoke(DispId dispId, const std::vector<BrickArgument>& arguments) {
  // Recorded before the refusal check, so that a refused call is listed too. A refused call then
  // throws without reaching Answer: it opens no block and posts no report.
  calls_.push_back(OperationLine(dispId, arguments));
  if (config_.refusedOperation == dispId) throw ActionError(Phrase::Verbatim(config_.refusalText));
  return Answer(dispId, arguments);
}

void RecordingControl::SetProperty(PropertyId property, std::int16_t value) {
  calls_.push_back(PropertyLine(property, value));
  if (property == PropertyId::ComPortNo) comPortNo_ = value;
}

void RecordingControl::SetEventSink(BrickEvents* events) {
  events_ = events;
}

std::int16_t RecordingControl::Answer(DispId dispId, const std::vector<BrickArgument>& arguments) {
  switch (dispId) {
    case DispId::OpenLink:
      return Boolean(PortOpens());
    case DispId::BrickAlive:
      // With brickPort empty the comparison is false for every port.
      return Boolean(config_.brickPort == comPortNo_);
    case DispId::LinkQuery:
      return Boolean(config_.linkQuery);
    case DispId::LinkConfirm:
      return Boolean(config_.linkConfirm);
    case DispId::BeginTask:
    case DispId::BeginSubroutine:
      // Remembered until the block is closed, when ReportTransfer names it. at throws
      // std::out_of_range if the number is missing.
      openBlockNumber_ = std::get<std::int16_t>(arguments.at(0));
      return kTrue;
    case DispId::EndTask:
    case DispId::EndSubroutine:
      ReportTransfer();
      return 0;
    default:
      return kTrue;
  }
}

bool RecordingControl::PortOpens() const {
  return std::find(config_.closedPorts.begin(), config_.closedPorts.end(), comPortNo_) ==
         config_.closedPorts.end();
}

void RecordingControl::ReportTransfer() {
  // The error code and block number are copied now, so a block begun before the task runs does not
  // alter this report. events_ is read only when the task runs, so the sink set at that time gets
  // the report, and none is sent if it is null. The task holds this, so the control must outlive
  // the tasks it has queued.
  loop_.Post([this, errorCode = config_.transferErrorCode, downloadNo = openBlockNumber_] {
    if (events_ != nullptr) events_->OnDownloadDone(errorCode, downloadNo);
  });
}

}  // namespace zevo
