// SPDX-License-Identifier: GPL-3.0-or-later
// The recording control's answers and reports, the queue host loop, and the listing in between.
#include <gtest/gtest.h>

#include <sstream>

#include "BrickFixture.h"
#include "brick/ListingControl.h"

namespace zevo {
namespace {

// Task 1 queues task 3 while it runs, which puts it behind the waiting task 2. A single call must
// run all three, and nothing may run at the time of posting.
TEST(QueueHostLoop, RunsPostedTasksInOrderIncludingThoseTheyPost) {
  QueueHostLoop loop;
  std::vector<int> ran;
  loop.Post([&] {
    ran.push_back(1);
    loop.Post([&] { ran.push_back(3); });
  });
  loop.Post([&] { ran.push_back(2); });
  EXPECT_TRUE(ran.empty());
  loop.ProcessPendingMessages();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(loop.Empty());
}

// Both reports carry the configured error code 7, and each has the number of its own definition, 3
// and 8. They stay queued until the loop runs, so a caller is never called back from inside
// EndTask or EndSubroutine here. The sound within the task brings no report.
TEST(RecordingControl, ReportsEachClosedDefinitionWithItsNumberAfterTheCall) {
  test::BrickFixture brick({.transferErrorCode = 7});
  std::vector<std::pair<int, int>> reports;
  brick.tbrick.OnDownloadDone = [&](TBrick&, std::int16_t errorCode, std::int16_t number) {
    reports.emplace_back(errorCode, number);
  };
  brick.tbrick.BeginSubroutine(3);
  brick.tbrick.EndSubroutine();
  brick.tbrick.BeginTask(8);
  brick.tbrick.PlaySystemSound(3);
  brick.tbrick.EndTask();
  EXPECT_TRUE(reports.empty());
  brick.loop.ProcessPendingMessages();
  EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{7, 3}, {7, 8}}));
}

// Calls pass from tbrick through the listing to the recording control, and the report comes back
// the same way. The event line shows error code 0 and task 1.
TEST(ListingControl, ListsCallsPropertyWritesAndEventsInOrder) {
  QueueHostLoop loop;
  RecordingControl recording(loop);
  std::ostringstream out;
  ListingControl listing(recording, out);
  TBrick tbrick(listing);
  // Calls back through the sender, so its sound is listed as well. It has to come after the event
  // line, which shows that the event is written before the handler runs.
  tbrick.OnDownloadDone = [](TBrick& sender, std::int16_t, std::int16_t) {
    sender.PlaySystemSound(3);
  };
  tbrick.SetComPortNo(2);
  tbrick.BeginTask(1);
  tbrick.MotorsOn("02");
  tbrick.EndTask();
  loop.ProcessPendingMessages();
  EXPECT_EQ(out.str(),
            "ComPortNo = 2\nBeginTask 1\nMotorsOn \"02\"\nEndTask\nevent DownloadDone 0 1\n"
            "PlaySystemSound 3\n");
}

}  // namespace
}  // namespace zevo
