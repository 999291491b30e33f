// Opening towers' devices: a missing one and one in use say so; a terminal gets the link's line
// settings; bytes cross a pseudo-terminal both ways within their deadlines.
#include "device/TowerDevice.h"

#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include "device/PseudoTerminal.h"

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

}  // namespace
}  // namespace zevo::device
