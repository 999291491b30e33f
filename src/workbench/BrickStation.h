// SPDX-License-Identifier: GPL-3.0-or-later
// Everything behind Brick1: the compiling control, whose serial ports lead to the in-process link
// to a virtual brick driving the plotter model (port 1 unless bound otherwise), to towers'
// devices, or nowhere.
#pragma once

#include "brick/CompilingControl.h"
#include "brick/HostLoop.h"
#include "brick/PortLinks.h"
#include "simulator/PlotterModel.h"
#include "simulator/VirtualBrick.h"
#include "simulator/VirtualBrickLink.h"

namespace zevo {

// The port bound to the virtual brick unless the host binds the ports otherwise.
inline constexpr int kVirtualBrickPort = kFirstPort;

class BrickStation {
 public:
  // Without devices: port 1 is the virtual brick, the other ports cannot be opened. kept: what
  // the control leaves alone as a brick's kept programs (see CompilingControl).
  explicit BrickStation(HostLoop& loop, PlotterDescription plotter = {},
                        BrickDescription brick = {}, KeptVariables kept = {});
  // Ports bound as the host chooses, their devices opened by devices; threading says where the
  // control sends over a device.
  BrickStation(HostLoop& loop, PortLinks::DeviceOpener devices, LinkThreading threading,
               KeptVariables kept);
  BrickStation(const BrickStation&) = delete;
  BrickStation& operator=(const BrickStation&) = delete;

  CompilingControl& Control() { return control_; }
  VirtualBrick& Brick() { return brick_; }
  const VirtualBrick& Brick() const { return brick_; }
  PlotterModel& Plotter() { return plotter_; }
  const PlotterModel& Plotter() const { return plotter_; }
  VirtualBrickLink& Link() { return link_; }
  const PortLinks& Ports() const { return ports_; }
  // Binds port anew; the control forgets the link it had opened there. Only while the control is
  // not busy.
  void Bind(int port, PortBinding binding);
  // The brick and the plotter switched off and on again; the brick keeps its memory.
  void PowerOn() {
    brick_.PowerOn();
    plotter_.PowerOn();
  }

 private:
  PlotterModel plotter_;
  VirtualBrick brick_;
  VirtualBrickLink link_;
  PortLinks ports_;
  CompilingControl control_;  // last: its link thread ends before the links go
};

}  // namespace zevo
