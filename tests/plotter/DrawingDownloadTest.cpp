// SPDX-License-Identifier: GPL-3.0-or-later
// "Download" after its Test run: the command list turned into task 1, and its transfer report.
#include "plotter/DrawingDownload.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "brick/TransferPlan.h"

#include <utility>

#include "../brick/BrickFixture.h"
#include "host/ActionError.h"

namespace zevo {
namespace {

using Records = std::vector<std::pair<const char*, const char*>>;

// Fills the command list directly, without the translator, so that tests can use codes and
// arguments it would not file. Records count from 1, hence list[i + 1].
struct Compiled {
  explicit Compiled(const Records& records) : count(static_cast<std::int32_t>(records.size())) {
    for (std::int32_t i = 0; i < count; ++i) {
      list[i + 1].Code = records[static_cast<std::size_t>(i)].first;
      list[i + 1].Argument = records[static_cast<std::size_t>(i)].second;
    }
  }
  CommandList list;
  std::int32_t count;
};

// Wraps the expected body in what each complete download sends around it: the slot, the opening of
// task 1, one variable set to its starting value, and EndTask.
std::vector<std::string> Task1(std::initializer_list<std::string> body,
                               const char* select = "SelectProgram 0") {
  std::vector<std::string> lines{select, "BeginTask 1", "SetVariable 1 2 0"};
  lines.insert(lines.end(), body);
  lines.push_back("EndTask");
  return lines;
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct DownloadCase {
  const char* name;
  Records records;
  std::vector<std::string> sent;
};

class DownloadTranslation : public testing::TestWithParam<DownloadCase> {};

TEST_P(DownloadTranslation, SendsTheRecordsAsTask1) {
  const DownloadCase& download = GetParam();
  test::BrickFixture brick;
  const Compiled compiled(download.records);
  DownloadDrawing(brick.transfer, compiled.list, compiled.count);
  EXPECT_EQ(brick.CallsAfterProbes(), download.sent);
  // Reports come through the message loop, which has not run here, so this covers only messages
  // shown during the download itself.
  EXPECT_TRUE(brick.messages.Shown().empty());
}

// F, L, R, P and K put their argument into variable 0 and then call subroutine 0, 1, 2, 3 or 4. D
// and "]" become Loop and EndLoop, and the number behind them is ignored, as D7 shows. Codes must
// match exactly: "FX" and the lower-case "f" send nothing. EndLoop is sent only while a repeat is
// open, and at the end once for each repeat still open, so the loops sent are balanced.
INSTANTIATE_TEST_SUITE_P(
    Records, DownloadTranslation,
    testing::Values(
        DownloadCase{"Forward10", {{"F", "10"}}, Task1({"SetVariable 0 2 10", "CallSubroutine 0"})},
        DownloadCase{"OnlyTheEndMarker", {}, Task1({})},
        DownloadCase{"EachCommandItsSubroutine",
                     {{"F", "-5"}, {"L", "-90"}, {"R", "45"}, {"P", "0"}, {"P", "1"}, {"K", "90"}},
                     Task1({"SetVariable 0 2 -5", "CallSubroutine 0", "SetVariable 0 2 -90",
                            "CallSubroutine 1", "SetVariable 0 2 45", "CallSubroutine 2",
                            "SetVariable 0 2 0", "CallSubroutine 3", "SetVariable 0 2 1",
                            "CallSubroutine 3", "SetVariable 0 2 90", "CallSubroutine 4"})},
        DownloadCase{"RepeatBecomesLoopWhateverItsNumber",
                     {{"D7", "4"}, {"F", "5"}, {"R", "90"}, {"]7", ""}},
                     Task1({"Loop 2 4", "SetVariable 0 2 5", "CallSubroutine 0",
                            "SetVariable 0 2 90", "CallSubroutine 2", "EndLoop"})},
        DownloadCase{"RepeatZeroIsSentUnchanged",
                     {{"D1", "0"}, {"F", "1"}, {"]1", "0"}},
                     Task1({"Loop 2 0", "SetVariable 0 2 1", "CallSubroutine 0", "EndLoop"})},
        DownloadCase{"NestedRepeatsNest",
                     {{"D1", "2"}, {"D2", "3"}, {"F", "1"}, {"]2", ""}, {"L", "9"}, {"]1", ""}},
                     Task1({"Loop 2 2", "Loop 2 3", "SetVariable 0 2 1", "CallSubroutine 0",
                            "EndLoop", "SetVariable 0 2 9", "CallSubroutine 1", "EndLoop"})},
        DownloadCase{"OtherCodesSendNothing",
                     {{"5", "5"}, {"FX", "1"}, {"", ""}, {"f", "1"}, {"F", "32767"}},
                     Task1({"SetVariable 0 2 32767", "CallSubroutine 0"})},
        DownloadCase{"AnEndOfRepeatClosingNoRepeatSendsNothing",
                     {{"]1", ""}, {"F", "3"}, {"D1", "2"}, {"F", "4"}, {"]1", ""}, {"]0", ""}},
                     Task1({"SetVariable 0 2 3", "CallSubroutine 0", "Loop 2 2",
                            "SetVariable 0 2 4", "CallSubroutine 0", "EndLoop"})},
        DownloadCase{"RepeatsLeftOpenAreClosedBeforeEndTask",
                     {{"D1", "3"}, {"F", "10"}, {"D2", "2"}},
                     Task1({"Loop 2 3", "SetVariable 0 2 10", "CallSubroutine 0", "Loop 2 2",
                            "EndLoop", "EndLoop"})}),
    [](const testing::TestParamInfo<DownloadCase>& row) { return row.param.name; });

TEST(DrawingDownload, SelectsTheCurrentSlot) {
  // The fixture counts slots from 0, as SelectProgram does.
  test::BrickFixture brick({}, 1);  // "Slot 2"
  const Compiled compiled(Records{{"F", "10"}});
  DownloadDrawing(brick.transfer, compiled.list, compiled.count);
  EXPECT_EQ(brick.CallsAfterProbes(),
            Task1({"SetVariable 0 2 10", "CallSubroutine 0"}, "SelectProgram 1"));
}

// The list holds two records but the count says one, so FORWARD 20 must not appear. Records behind
// the count may be left from an earlier, longer program.
TEST(DrawingDownload, ReadsOnlyTheRecordsUpToCommandCount) {
  test::BrickFixture brick;
  const Compiled compiled(Records{{"F", "10"}, {"F", "20"}});
  DownloadDrawing(brick.transfer, compiled.list, 1);
  EXPECT_EQ(brick.CallsAfterProbes(), Task1({"SetVariable 0 2 10", "CallSubroutine 0"}));
}

TEST(DrawingDownload, PlaysSound3OnceTheTransferIsReported) {
  test::BrickFixture brick;
  const Compiled compiled(Records{{"F", "10"}});
  DownloadDrawing(brick.transfer, compiled.list, compiled.count);
  // DownloadDrawing returns before the result is reported, so EndTask is still the last call. The
  // sound comes only when the pending messages are processed.
  EXPECT_EQ(brick.control.Calls().back(), "EndTask");
  brick.loop.ProcessPendingMessages();
  EXPECT_EQ(brick.control.Calls().back(), "PlaySystemSound 3");
  // Six calls for the download, from SelectProgram to EndTask, and the sound as the seventh.
  EXPECT_EQ(brick.CallsAfterProbes().size(), 7u);
  EXPECT_TRUE(brick.messages.Shown().empty());
}

// The drawing is sent three times in all, then its one report says why it was not taken.
TEST(DrawingDownload, AFailedTransferShowsTheTasksNumberAndWhy) {
  test::BrickFixture brick({.transferErrorCode = 2});
  const Compiled compiled(Records{{"F", "10"}});
  DownloadDrawing(brick.transfer, compiled.list, compiled.count);
  brick.loop.ProcessPendingMessages();
  // The last call is still EndTask after the messages were processed, so a failed transfer plays
  // no sound.
  EXPECT_EQ(brick.control.Calls().back(), "EndTask");
  EXPECT_EQ(brick.messages.Shown(),
            std::vector<std::string>{
                "An error occured while transmitting task 1: the brick refused it (status 2)"});
  // Kept in a variable so that begin() and end() below belong to the same vector.
  const std::vector<std::string> calls = brick.CallsAfterProbes();
  // Each pass sends the task from its BeginTask again, so their number is the number of passes.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "BeginTask 1"), TransferPlan::kPasses);
}

// Two ways to have no brick: no port is found, or the link is there but is not confirmed. Both
// must end in the same single message.
TEST(DrawingDownload, WithoutABrickShowsCommunicationproblemAndSendsNothing) {
  for (RecordingControlConfig config :
       {RecordingControlConfig{.brickPort = std::nullopt},
        RecordingControlConfig{.linkQuery = true, .linkConfirm = false}}) {
    test::BrickFixture brick(config);
    const Compiled compiled(Records{{"F", "10"}});
    DownloadDrawing(brick.transfer, compiled.list, compiled.count);
    // The probing calls are recorded too, so the list need not be empty; it must only hold no call
    // that selects a slot or opens a task.
    for (const std::string& call : brick.control.Calls()) {
      EXPECT_FALSE(call.starts_with("SelectProgram") || call.starts_with("BeginTask")) << call;
    }
    EXPECT_EQ(brick.messages.Shown(), std::vector<std::string>{"Communicationproblem"});
  }
}

// A refused operation throws at once, unlike a failed transfer, which is reported later through
// the message loop. The refused CallSubroutine is the last call recorded: neither the second
// record nor EndTask follows.
TEST(DrawingDownload, ARefusedOperationEndsTheDownloadThere) {
  test::BrickFixture brick({.refusedOperation = DispId::CallSubroutine, .refusalText = "busy"});
  const Compiled compiled(Records{{"F", "10"}, {"F", "20"}});
  EXPECT_THROW(DownloadDrawing(brick.transfer, compiled.list, compiled.count), ActionError);
  EXPECT_EQ(brick.CallsAfterProbes(),
            (std::vector<std::string>{"SelectProgram 0", "BeginTask 1", "SetVariable 1 2 0",
                                      "SetVariable 0 2 10", "CallSubroutine 0"}));
}

// A probe that is refused is an error of its own and not the same as finding no brick, so the
// exception replaces the message. The calls stop at BrickAlive, before a slot is selected.
TEST(DrawingDownload, ARefusedProbeEndsTheDownloadWithoutCommunicationproblem) {
  test::BrickFixture brick({.refusedOperation = DispId::BrickAlive});
  const Compiled compiled(Records{{"F", "10"}});
  EXPECT_THROW(DownloadDrawing(brick.transfer, compiled.list, compiled.count), ActionError);
  EXPECT_EQ(brick.control.Calls(),
            (std::vector<std::string>{"ComPortNo = 1", "OpenLink", "BrickAlive"}));
  EXPECT_TRUE(brick.messages.Shown().empty());
}

// "x" behind an end of repeat and "y" behind an unknown code are never turned into numbers, so the
// first download must pass; an exception there would fail the test. The same "x" behind F is
// needed as a distance and throws.
TEST(DrawingDownload, ReadsTheArgumentOnlyOfRecordsThatSendIt) {
  test::BrickFixture brick;
  const Compiled endOfRepeat(Records{{"D1", "1"}, {"]1", "x"}, {"Q", "y"}});
  DownloadDrawing(brick.transfer, endOfRepeat.list, endOfRepeat.count);
  const Compiled forward(Records{{"F", "x"}});
  EXPECT_THROW(DownloadDrawing(brick.transfer, forward.list, forward.count), ActionError);
}

}  // namespace
}  // namespace zevo
