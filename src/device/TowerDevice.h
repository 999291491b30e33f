// SPDX-License-Identifier: GPL-3.0-or-later
// A tower's device as the serial link's byte port: a serial tower is a terminal set to 2400 baud,
// 8 data bits, odd parity, 1 stop bit, raw; a USB tower is a character device read and written as
// a file. Reads wait by poll() up to their deadline.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "brick/BytePort.h"
#include "brick/SerialLink.h"
#include "host/Phrase.h"

namespace zevo::device {

// Why a device cannot be opened, in words for the user.
class DeviceProblem : public std::runtime_error {
 public:
  explicit DeviceProblem(Phrase text)
      : std::runtime_error(text.English()), text_(std::move(text)) {}
  const Phrase& Text() const { return text_; }

 private:
  Phrase text_;
};

class TowerDevice : public BytePort {
 public:
  // Opens path for this program alone; throws DeviceProblem.
  explicit TowerDevice(const std::string& path);
  ~TowerDevice() override;
  TowerDevice(const TowerDevice&) = delete;
  TowerDevice& operator=(const TowerDevice&) = delete;

  bool Write(std::span<const std::uint8_t> bytes) override;
  // Waits by poll() on the device and on the wake-up descriptor beside it.
  std::vector<std::uint8_t> Read(LinkClock::TimePoint deadline) override;
  bool Gone() const override { return gone_; }
  void Wake() override;

  const std::string& Path() const { return path_; }
  // A serial tower echoes; whether a USB tower does is found out on the link.
  TowerEcho Echo() const { return terminal_ ? TowerEcho::Echoes : TowerEcho::Unknown; }

 private:
  // Always false, so that the caller returns what it was doing.
  bool Failed(int error);
  void Close();

  std::string path_;
  int fd_ = -1;
  int wake_ = -1;  // an eventfd that Wake makes readable
  bool terminal_ = false;
  bool gone_ = false;
};

// Puts a terminal into the link's line settings: 2400 baud, 8 data bits, odd parity, 1 stop bit,
// no flow control, raw. False when the device refuses them.
bool SetLinkLineSettings(int fd);

}  // namespace zevo::device
