// SPDX-License-Identifier: GPL-3.0-or-later
// Wiring the control, the link, the virtual brick and the plotter together.
#include "workbench/BrickStation.h"

#include <utility>

namespace zevo {

namespace {

// The opener for a station without devices: it yields no link for whatever device it is asked for,
// and leaves the Phrase unset.
std::unique_ptr<Link> NoDevice(const std::string&, Phrase&) {
  return nullptr;
}

}  // namespace

// Each member takes a reference or pointer to one declared before it, so the order in the class
// matters. The control's opener captures this, which ties it to this one object.
BrickStation::BrickStation(HostLoop& loop, PlotterDescription plotter, BrickDescription brick,
                           KeptVariables kept)
    : plotter_(plotter),
      brick_(plotter_, brick),
      link_(brick_),
      ports_(&link_, NoDevice),
      control_(
          loop, [this](int port) { return ports_.Open(port); }, std::move(kept)) {}

BrickStation::BrickStation(HostLoop& loop, PortLinks::DeviceOpener devices, LinkThreading threading,
                           KeptVariables kept)
    : plotter_(PlotterDescription{}),
      brick_(plotter_, BrickDescription{}),
      link_(brick_),
      ports_(&link_, std::move(devices)),
      control_(
          loop, [this](int port) { return ports_.Open(port); }, std::move(kept), threading) {}

// An unchanged binding returns early and so keeps its open link; otherwise the control forgets its
// link before the ports change beneath it.
void BrickStation::Bind(int port, PortBinding binding) {
  if (ports_.Binding(port) == binding) return;
  control_.ForgetLink(port);
  ports_.Bind(port, std::move(binding));
}

}  // namespace zevo
