// SPDX-License-Identifier: GPL-3.0-or-later
// The serial link through a tower's device, on the machine's clock.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "brick/SerialLink.h"
#include "device/TowerDevice.h"

namespace zevo::device {

class TowerLink : public Link {
 public:
  // Throws DeviceProblem when the device cannot be opened.
  explicit TowerLink(const std::string& path, LinkTiming timing = {});

  std::optional<Message> Transact(const Message& request) override {
    return Noted(link_.Transact(request));
  }
  bool OnWire() const override { return true; }
  void Interrupt() override { link_.Interrupt(); }
  LinkFault Fault() const override { return link_.Fault(); }
  int Retries() const override { return link_.Retries(); }
  // Said while the last message found the device sending without pause, or gone.
  Phrase Problem() const override;

  SerialLink& Serial() { return link_; }
  const TowerDevice& Device() const { return device_; }

 private:
  std::optional<Message> Noted(std::optional<Message> reply);

  TowerDevice device_;
  SteadyLinkClock clock_;
  SerialLink link_;
  std::atomic<LinkFault> fault_{LinkFault::None};  // asked from the window's thread
};

// A PortLinks::DeviceOpener: the tower's link, or nullptr with the reason in problem.
std::unique_ptr<Link> OpenTowerLink(const std::string& path, Phrase& problem);

}  // namespace zevo::device
