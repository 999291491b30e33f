// SPDX-License-Identifier: GPL-3.0-or-later
// What each of the serial ports 1 to 4 leads to: the virtual brick, a tower's device, or nothing;
// and the links opened on them for the compiling control.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "brick/Link.h"

namespace zevo {

inline constexpr int kFirstPort = 1;
inline constexpr int kLastPort = 4;

struct PortBinding {
  enum Kind { Nothing, Virtual, Device } kind = Nothing;
  std::string device;  // the device's path when kind is Device
  friend bool operator==(const PortBinding&, const PortBinding&) = default;
};

// "virtual", a device path, or "" for nothing.
std::string BindingText(const PortBinding& binding);
PortBinding BindingFromText(std::string_view text);

class PortLinks {
 public:
  // Opens a tower's device as a link; nullptr with the reason in problem when it cannot.
  using DeviceOpener =
      std::function<std::unique_ptr<Link>(const std::string& device, Phrase& problem)>;

  // By default port 1 is the virtual brick (virtualLink) and the others lead nowhere.
  PortLinks(Link* virtualLink, DeviceOpener opener);

  void Bind(int port, PortBinding binding);
  const PortBinding& Binding(int port) const;
  // The link of a port, opened at its first use and kept, and opened afresh once its device went
  // away (unplugged and plugged in again, or a new device behind the path); nullptr when the port
  // leads nowhere or its device cannot be opened (Problem says why).
  OpenedLink Open(int port);
  // Why the port's device could not be opened, or what keeps its link from carrying messages.
  Phrase Problem(int port) const;

 private:
  struct Port {
    PortBinding binding;
    std::unique_ptr<Link> device;
    Phrase problem = Phrase::Verbatim("");
    std::uint64_t generation = 0;
  };
  Port& At(int port);
  const Port& At(int port) const;

  Link* virtualLink_;
  DeviceOpener opener_;
  std::array<Port, kLastPort - kFirstPort + 1> ports_;
  std::uint64_t generations_ = 0;
};

}  // namespace zevo
