// SPDX-License-Identifier: GPL-3.0-or-later
// The station behind Brick1: a port bound anew takes the control's link on it along.
#include "workbench/BrickStation.h"

#include <gtest/gtest.h>

#include "brick/QueueHostLoop.h"

namespace zevo {
namespace {

constexpr int kTowerPort = 2;

// A tower's device that leads to a brick of its own.
struct TowerBrick {
  PlotterModel plotter{PlotterDescription{}};
  VirtualBrick brick{plotter, BrickDescription{}};
  PortLinks::DeviceOpener Opener() {
    return
        [this](const std::string&, Phrase&) { return std::make_unique<VirtualBrickLink>(brick); };
  }
};

std::int16_t AskAlive(CompilingControl& control) {
  return control.Invoke(DispId::BrickAlive, {});
}

// The control kept the channel over the freed device link until the next OpenLink, so a message
// in between went out over freed memory.
TEST(BrickStation, APortBoundAnewLeavesNoChannelOverTheLinkItFreed) {
  QueueHostLoop loop;
  TowerBrick tower;
  BrickStation station(loop, tower.Opener(), LinkThreading::None, {});
  CompilingControl& control = station.Control();
  station.Bind(kTowerPort, {PortBinding::Device, "/dev/ttyUSB7"});
  control.SetProperty(PropertyId::ComPortNo, kTowerPort);
  ASSERT_EQ(control.Invoke(DispId::OpenLink, {}), 1);
  ASSERT_EQ(AskAlive(control), 1);

  station.Bind(kTowerPort, {});
  EXPECT_EQ(AskAlive(control), 0);

  station.Bind(kTowerPort, {PortBinding::Device, "/dev/ttyUSB7"});
  ASSERT_EQ(control.Invoke(DispId::OpenLink, {}), 1);
  EXPECT_EQ(AskAlive(control), 1);
}

// Binding a port as it is bound keeps its link and channel.
TEST(BrickStation, BindingAPortAsItIsKeepsItsLink) {
  QueueHostLoop loop;
  TowerBrick tower;
  BrickStation station(loop, tower.Opener(), LinkThreading::None, {});
  CompilingControl& control = station.Control();
  station.Bind(kTowerPort, {PortBinding::Device, "/dev/ttyUSB7"});
  control.SetProperty(PropertyId::ComPortNo, kTowerPort);
  ASSERT_EQ(control.Invoke(DispId::OpenLink, {}), 1);
  station.Bind(kTowerPort, {PortBinding::Device, "/dev/ttyUSB7"});
  EXPECT_EQ(AskAlive(control), 1);
}

}  // namespace
}  // namespace zevo
