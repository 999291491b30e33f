// SPDX-License-Identifier: GPL-3.0-or-later
// Opening towers' devices: a missing one, one in use and a path that is no device say so; a
// terminal gets the link's line settings; bytes cross a pseudo-terminal both ways within their
// deadlines; a device that never stops sending is told as such within a message's time.
#include "device/TowerDevice.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "device/PseudoTerminal.h"
#include "device/TowerLink.h"

namespace zevo::device {
namespace {

using namespace std::chrono_literals;

std::string ProblemOpening(const std::string& path) {
  try {
    TowerDevice device(path);
  } catch (const DeviceProblem& problem) {
    return problem.what();
  }
  return {};
}

TEST(TowerDeviceTest, AMissingDeviceAsksWhetherTheTowerIsPluggedIn) {
  EXPECT_EQ(ProblemOpening("/dev/no-such-tower"),
            "no device /dev/no-such-tower: is the tower plugged in, and is this its name?");
}

// A mistyped path that names a file, such as the drawing itself, is refused before a byte is
// written into it; so is a named pipe.
TEST(TowerDeviceTest, AFileOrPipeIsNoTowerAndIsLeftAsItWas) {
  const std::string folder = testing::TempDir() + std::to_string(getpid()) + "-";
  const std::string file = folder + "tower-test-drawing.ZVO";
  const std::string pipe = folder + "tower-test-pipe";
  {
    std::ofstream drawing(file, std::ios::binary | std::ios::trunc);
    drawing << "FORWARD 10\r\n*";
  }
  unlink(pipe.c_str());
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path : {file, pipe}) {
    EXPECT_EQ(ProblemOpening(path),
              path +
                  " is not a device: a tower is a serial port such as /dev/ttyUSB0, or a "
                  "device under /dev/usb/");
  }
  std::ifstream drawing(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(drawing), {}), "FORWARD 10\r\n*");
  unlink(file.c_str());
  unlink(pipe.c_str());
}

TEST(TowerDeviceTest, ADeviceInUseIsNotOpenedTwice) {
  PseudoTerminal terminal;
  TowerDevice first(terminal.DevicePath());
  EXPECT_EQ(ProblemOpening(terminal.DevicePath()),
            terminal.DevicePath() + " is in use by another program: close it and try again");
}

TEST(TowerDeviceTest, ATerminalIsASerialTowerAtTheLinksLineSettings) {
  PseudoTerminal terminal;
  TowerDevice tower(terminal.DevicePath());
  EXPECT_EQ(tower.Echo(), TowerEcho::Echoes);
  const std::uint8_t out[] = {0x55, 0xFF, 0x00};
  ASSERT_TRUE(tower.Write(out));
  std::uint8_t in[8] = {};
  EXPECT_EQ(read(terminal.Fd(), in, sizeof in), 3);  // raw: nothing added, nothing taken
  EXPECT_EQ(write(terminal.Fd(), "\r\n\x03", 3), 3);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(tower.Read(start + 1s), (std::vector<std::uint8_t>{'\r', '\n', 0x03}));
  EXPECT_TRUE(tower.Read(std::chrono::steady_clock::now() + 20ms).empty());
  EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
}

// The terminal's near end fed without a pause, as a device that is always readable would be.
TEST(TowerDeviceTest, ADeviceThatSendsWithoutPauseIsToldWithinTheMessagesTime) {
  PseudoTerminal terminal;
  std::atomic<bool> feeding{true};
  std::thread feeder([&] {
    const std::array<std::uint8_t, 64> zeros{};
    while (feeding) {
      if (write(terminal.Fd(), zeros.data(), zeros.size()) > 0) continue;
      pollfd room{terminal.Fd(), POLLOUT, 0};
      poll(&room, 1, 10);
    }
  });
  LinkTiming timing;
  timing.allTries = 2s;
  TowerLink link(terminal.DevicePath(), timing);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(link.Transact({0x10}));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
  EXPECT_EQ(link.Fault(), LinkFault::Flooded);
  EXPECT_EQ(link.Problem().English(), "the device sends without pause: is this the tower?");
  feeding = false;
  feeder.join();
}

// The far end hung up while a message waits for its echo: the message ends at once, and the link
// names the device that went away.
TEST(TowerDeviceTest, ADeviceThatGoesAwayEndsTheMessageAndIsNamed) {
  auto terminal = std::make_unique<PseudoTerminal>();
  const std::string path = terminal->DevicePath();
  TowerLink link(path);
  std::thread unplug([&terminal] {
    std::this_thread::sleep_for(200ms);
    terminal.reset();
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(link.Transact({0x45, 0x01, 0x00, 0x01, 0x00, 0x14, 0x14}));
  unplug.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  EXPECT_EQ(link.Fault(), LinkFault::DeviceGone);
  EXPECT_EQ(link.Problem().English(),
            "the device " + path + " went away: is the tower plugged in?");
}

// An interruption wakes the read under way instead of waiting out the echo's half second.
TEST(TowerDeviceTest, AnInterruptionWakesTheReadAtOnce) {
  PseudoTerminal terminal;
  TowerLink link(terminal.DevicePath());
  std::thread cancel([&link] {
    std::this_thread::sleep_for(100ms);
    link.Interrupt();
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(link.Transact({0x45, 0x01, 0x00, 0x01, 0x00, 0x14, 0x14}));
  cancel.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 400ms);
}

}  // namespace
}  // namespace zevo::device
