// SPDX-License-Identifier: GPL-3.0-or-later
// A brick control that records every call as a listing line and answers the link probes as it is
// configured; it backs the tests and zevoc's download and install.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "brick/BrickControl.h"
#include "brick/HostLoop.h"

namespace zevo {

struct RecordingControlConfig {
  // BrickAlive answers true only while ComPortNo is this port; nullopt: no brick on any port.
  std::optional<std::int16_t> brickPort = 1;
  // Ports where OpenLink answers false; every other port opens.
  std::vector<std::int16_t> closedPorts = {};
  bool linkQuery = false;
  bool linkConfirm = true;
  // ErrorCode of every transfer report; 0 is success.
  std::int16_t transferErrorCode = 0;
  // An operation that the control refuses outright, with the text of its error.
  std::optional<DispId> refusedOperation = std::nullopt;
  std::string refusalText = "The control refused the call";
  // What the brick tells of itself; nullopt: the control cannot ask, as without a brick.
  std::optional<BrickVersions> versions = std::nullopt;
  std::optional<MemoryMap> memoryMap = std::nullopt;
};

class RecordingControl : public BrickControl {
 public:
  explicit RecordingControl(HostLoop& loop, RecordingControlConfig config = {});

  // Records the call and answers it. Closing a task or subroutine posts its transfer report
  // (OnDownloadDone with the configured error code and the block's number) to the host loop.
  std::int16_t Invoke(DispId dispId, const std::vector<BrickArgument>& arguments) override;
  void SetProperty(PropertyId property, std::int16_t value) override;
  void SetEventSink(BrickEvents* events) override;
  std::optional<BrickVersions> Versions() override { return config_.versions; }
  std::optional<MemoryMap> ReadMemoryMap() override { return config_.memoryMap; }

  // Every call so far, refused ones included, one listing line each, in order.
  const std::vector<std::string>& Calls() const { return calls_; }
  std::int16_t ComPortNo() const { return comPortNo_; }

 private:
  std::int16_t Answer(DispId dispId, const std::vector<BrickArgument>& arguments);
  bool PortOpens() const;
  void ReportTransfer();

  HostLoop& loop_;
  RecordingControlConfig config_;
  BrickEvents* events_ = nullptr;
  std::vector<std::string> calls_;
  std::int16_t comPortNo_ = 1;
  std::int16_t openBlockNumber_ = 0;
};

}  // namespace zevo
