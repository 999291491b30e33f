// SPDX-License-Identifier: GPL-3.0-or-later
// Bindings as text for the settings, and each port's link opened once.
#include "brick/PortLinks.h"

#include <stdexcept>

namespace zevo {
namespace {

constexpr std::string_view kVirtual = "virtual";

}  // namespace

std::string BindingText(const PortBinding& binding) {
  switch (binding.kind) {
    case PortBinding::Virtual:
      return std::string(kVirtual);
    case PortBinding::Device:
      return binding.device;
    default:
      return {};
  }
}

// The inverse of BindingText. The word "virtual" is reserved, so a device path spelled exactly
// like that cannot be expressed.
PortBinding BindingFromText(std::string_view text) {
  if (text.empty()) return {};
  if (text == kVirtual) return {PortBinding::Virtual, {}};
  return {PortBinding::Device, std::string(text)};
}

PortLinks::PortLinks(Link* virtualLink, DeviceOpener opener)
    : virtualLink_(virtualLink), opener_(std::move(opener)) {
  At(kFirstPort).binding = {PortBinding::Virtual, {}};
}

PortLinks::Port& PortLinks::At(int port) {
  if (port < kFirstPort || port > kLastPort) throw std::out_of_range("no such serial port");
  // Port 1 is stored at index 0 and port 4 at index 3.
  return ports_[static_cast<std::size_t>(port - kFirstPort)];
}

const PortLinks::Port& PortLinks::At(int port) const {
  return const_cast<PortLinks*>(this)->At(port);
}

void PortLinks::Bind(int port, PortBinding binding) {
  Port& at = At(port);
  // Binding a port again to what it already has keeps its open link and generation.
  if (at.binding == binding) return;
  // Replacing the whole entry destroys the old link, so a pointer got earlier from Open must not
  // be used after this. The new generation marks the change.
  at = Port{std::move(binding), nullptr, {}, ++generations_};
}

const PortBinding& PortLinks::Binding(int port) const {
  return At(port).binding;
}

Phrase PortLinks::Problem(int port) const {
  const Port& at = At(port);
  // An open link reports its own state; the stored text counts only while none is open.
  return at.device ? at.device->Problem() : at.problem;
}

OpenedLink PortLinks::Open(int port) {
  // Unlike At, an unknown port gives an empty result here instead of an exception.
  if (port < kFirstPort || port > kLastPort) return {};
  Port& at = At(port);
  switch (at.binding.kind) {
    case PortBinding::Virtual:
      return {virtualLink_, at.generation};
    case PortBinding::Device:
      // Only a vanished device drops the link, which leads to the reopening below; other faults
      // keep it.
      if (at.device && at.device->Fault() == LinkFault::DeviceGone) at.device.reset();
      // A device that could not be opened is tried again: the tower may have been plugged in.
      if (!at.device) {
        at.device = opener_(at.binding.device, at.problem);
        // Counts up even if the opener returned nothing.
        at.generation = ++generations_;
      }
      if (at.device) at.problem = Phrase::Verbatim("");
      return {at.device.get(), at.generation};
    default:
      return {};
  }
}

}  // namespace zevo
