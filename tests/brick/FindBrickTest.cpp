// SPDX-License-Identifier: GPL-3.0-or-later
// FindBrick: the ports probed in turn, the final link check, pending messages before probes, and a
// search called off.
#include "brick/FindBrick.h"

#include <gtest/gtest.h>

#include "BrickFixture.h"

namespace zevo {
namespace {

// The calls expected for one probed port. A port that does not open is left without BrickAlive, so
// its probe is two calls long instead of three.
std::vector<std::string> Probe(int port, bool opens = true) {
  std::vector<std::string> lines{"ComPortNo = " + std::to_string(port), "OpenLink"};
  if (opens) lines.push_back("BrickAlive");
  return lines;
}

// Strings the probes and the link check together into one flat list, in the order in which the
// control should record them.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> joined;
  for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

// Two sets of versions that differ only in the last pair. With zeros there, the search below ends
// in NoFirmware and skips the link check.
constexpr BrickVersions kWithFirmware{3, 1, 3, 9};
constexpr BrickVersions kFirmwareGone{3, 1, 0, 0};

// A control set-up and what the search must make of it. The port is part of the result even when
// no brick is found, because the control keeps the last port that was tried.
struct FindCase {
  const char* name;
  RecordingControlConfig config;
  BrickSearch found;
  std::int16_t portAfter;
  std::vector<std::string> calls;
};

class FindBrickCases : public testing::TestWithParam<FindCase> {};

// Compares the complete list of calls, so a port probed too many or a link check made too early
// fails the case even if the result is right.
TEST_P(FindBrickCases, ProbesThePortsAndChecksTheLink) {
  const FindCase& find = GetParam();
  test::BrickFixture brick(find.config);
  const SearchOutcome outcome = FindBrick(brick.tbrick, brick.loop);
  EXPECT_EQ(outcome.search, find.found);
  EXPECT_EQ(outcome.port, find.portAfter);
  // The control itself must be left on the reported port, so that later calls go to the same
  // place.
  EXPECT_EQ(brick.control.ComPortNo(), find.portAfter);
  EXPECT_EQ(brick.control.Calls(), find.calls);
}

// The search goes up from port 1 and stops at the first port where the brick answers; the link is
// checked there and nowhere else. LinkConfirm follows LinkQuery only in the cases that set
// linkQuery. A refused LinkConfirm ends the search as NotFound on that port: in that case ports 2
// to 4 are not tried. A port that does not open merely passes the search on to the next, and after
// port 4 the result is NotFound with the port left at 4.
INSTANTIATE_TEST_SUITE_P(
    Ports, FindBrickCases,
    testing::Values(
        FindCase{"BrickOnPort1", {}, BrickSearch::Found, 1, Join({Probe(1), {"LinkQuery"}})},
        FindCase{"BrickOnPort3LeavesPort4Untouched",
                 {.brickPort = 3},
                 BrickSearch::Found,
                 3,
                 Join({Probe(1), Probe(2), Probe(3), {"LinkQuery"}})},
        FindCase{"NoBrickProbesAllFourPorts",
                 {.brickPort = std::nullopt},
                 BrickSearch::NotFound,
                 4,
                 Join({Probe(1), Probe(2), Probe(3), Probe(4)})},
        FindCase{"LinkConfirmRefusesTheBrick",
                 {.linkQuery = true, .linkConfirm = false},
                 BrickSearch::NotFound,
                 1,
                 Join({Probe(1), {"LinkQuery", "LinkConfirm"}})},
        FindCase{"LinkConfirmAcceptsTheBrick",
                 {.linkQuery = true},
                 BrickSearch::Found,
                 1,
                 Join({Probe(1), {"LinkQuery", "LinkConfirm"}})},
        FindCase{"APortThatDoesNotOpenIsSkipped",
                 {.brickPort = 2, .closedPorts = {1}},
                 BrickSearch::Found,
                 2,
                 Join({Probe(1, false), Probe(2), {"LinkQuery"}})},
        FindCase{"TheBricksPortNotOpeningMeansNoBrick",
                 {.brickPort = 4, .closedPorts = {4}},
                 BrickSearch::NotFound,
                 4,
                 Join({Probe(1), Probe(2), Probe(3), Probe(4, false)})},
        // The versions are asked outside the control's operations: no call listed.
        FindCase{"ABrickWithoutFirmwareIsNotAskedItsBattery",
                 {.brickPort = 2, .versions = kFirmwareGone},
                 BrickSearch::NoFirmware,
                 2,
                 Join({Probe(1), Probe(2)})},
        FindCase{"ABrickWithFirmwareIsCheckedAsBefore",
                 {.linkQuery = true, .versions = kWithFirmware},
                 BrickSearch::Found,
                 1,
                 Join({Probe(1), {"LinkQuery", "LinkConfirm"}})}),
    [](const testing::TestParamInfo<FindCase>& row) { return row.param.name; });

// Records how many control calls had been made each time pending messages were let through.
class CountingLoop : public HostLoop {
 public:
  void Post(std::function<void()> task) override { inner.Post(std::move(task)); }
  void ProcessPendingMessages() override {
    // Taken before the queued tasks run, so calls made by those tasks do not count towards this
    // entry.
    callsSoFar.push_back(control->Calls().size());
    inner.ProcessPendingMessages();
  }
  QueueHostLoop inner;
  // Must be set before messages are processed, since it is read without a check. It cannot be
  // given at construction: the control needs the loop first.
  const RecordingControl* control = nullptr;
  std::vector<std::size_t> callsSoFar;
};

// Each unsuccessful probe makes three calls, so the loop runs at 0, 3 and 6 calls, just ahead of
// ports 1, 2 and 3. There is no fourth entry, because the link check that follows does not run the
// loop again.
TEST(FindBrick, LetsPendingMessagesThroughBeforeEachPortProbe) {
  CountingLoop loop;
  RecordingControl control(loop, {.brickPort = 3});
  loop.control = &control;
  TBrick tbrick(control);
  EXPECT_EQ(FindBrick(tbrick, loop).search, BrickSearch::Found);
  EXPECT_EQ(loop.callsSoFar, (std::vector<std::size_t>{0, 3, 6}));
}

// The host's window closed while the loop ran before port 2: no port after it is probed.
TEST(FindBrick, ACallOffWhilePendingMessagesRunEndsTheSearchBeforeTheNextPort) {
  test::BrickFixture brick({.brickPort = 3});
  // The search asks once per port. The first answer is no and port 1 is probed; the second is yes,
  // so the search ends with port 1 still set and the brick on port 3 is not reached.
  int asked = 0;
  const SearchOutcome outcome =
      FindBrick(brick.tbrick, brick.loop, [&asked] { return ++asked == 2; });
  EXPECT_EQ(outcome.search, BrickSearch::CalledOff);
  EXPECT_EQ(outcome.port, 1);
  EXPECT_EQ(brick.control.Calls(), Probe(1));
}

// EndTask only queues its report. The sound played on handling it must appear between EndTask and
// the first port setting, which shows that the loop ran before the search touched the port.
TEST(FindBrick, HandlesAnEarlierTransfersReportBeforeTheFirstProbe) {
  test::BrickFixture brick;
  brick.tbrick.BeginTask(1);
  brick.tbrick.EndTask();  // its report waits on the loop
  ASSERT_EQ(FindBrick(brick.tbrick, brick.loop).search, BrickSearch::Found);
  EXPECT_EQ(brick.control.Calls(),
            (std::vector<std::string>{"BeginTask 1", "EndTask", "PlaySystemSound 3",
                                      "ComPortNo = 1", "OpenLink", "BrickAlive", "LinkQuery"}));
}

}  // namespace
}  // namespace zevo
