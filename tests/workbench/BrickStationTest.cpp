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

// A station whose port 2 leads to the tower's brick, opened as the control's link.
class BrickStationTest : public ::testing::Test {
 protected:
  BrickStationTest() {
    station.Bind(kTowerPort, kTower);
    control.SetProperty(PropertyId::ComPortNo, kTowerPort);
  }
  std::int16_t OpenLink() { return control.Invoke(DispId::OpenLink, {}); }
  std::int16_t AskAlive() { return control.Invoke(DispId::BrickAlive, {}); }

  const PortBinding kTower{PortBinding::Device, "/dev/ttyUSB7"};
  QueueHostLoop loop;
  TowerBrick tower;
  BrickStation station{loop, tower.Opener(), LinkThreading::None, {}};
  CompilingControl& control = station.Control();
};

// The control kept the channel over the freed device link until the next OpenLink, so a message
// in between went out over freed memory.
TEST_F(BrickStationTest, APortBoundAnewLeavesNoChannelOverTheLinkItFreed) {
  ASSERT_EQ(OpenLink(), 1);
  ASSERT_EQ(AskAlive(), 1);

  station.Bind(kTowerPort, {});
  EXPECT_EQ(AskAlive(), 0);

  station.Bind(kTowerPort, kTower);
  ASSERT_EQ(OpenLink(), 1);
  EXPECT_EQ(AskAlive(), 1);
}

// Binding a port as it is bound keeps its link and channel.
TEST_F(BrickStationTest, BindingAPortAsItIsKeepsItsLink) {
  ASSERT_EQ(OpenLink(), 1);
  station.Bind(kTowerPort, kTower);
  EXPECT_EQ(AskAlive(), 1);
}

}  // namespace
}  // namespace zevo
