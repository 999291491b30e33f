// SPDX-License-Identifier: GPL-3.0-or-later
// "PLO&TTER-program" against a recording control: the install sequence and its reports.
#include "plotter/PlotterInstall.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "brick/TransferPlan.h"

#include "../brick/BrickFixture.h"
#include "brick/ControlListing.h"
#include "host/ActionError.h"
#include "plotter/PlotterProgram.h"

namespace zevo {
namespace {

using test::BrickFixture;

// Installs the plotter program on a fixture brick whose control records its calls, then compares
// the recorded lines with the program data. The lines expected for the blocks are built here from
// PlotterProgram(), so a change to the data moves both sides together, while the literal count 509
// stays put. The operations are sent inside InstallPlotterProgram; the sound for a transferred
// block comes later, when the loop processes its pending messages, so the tests look at the calls
// before and after that step.
std::vector<std::string> ProgramLines() {
  std::vector<std::string> lines;
  for (const ProgramBlock& block : PlotterProgram()) {
    for (const BrickOperation& operation : block.operations) {
      lines.push_back(OperationLine(operation.dispId, operation.arguments));
    }
  }
  return lines;
}

TEST(PlotterInstall, SendsSettingsSlotAndTheFourteenBlocks) {
  BrickFixture brick({}, 2);  // "Slot 3"
  InstallPlotterProgram(brick.transfer);
  const std::vector<std::string> sent = brick.CallsAfterProbes();
  ASSERT_EQ(sent.size(), 509u);
  EXPECT_EQ(sent[0], "SetVariable 2 2 14");
  EXPECT_EQ(sent[1], "SetVariable 1 2 0");
  EXPECT_EQ(sent[2], "SelectProgram 2");
  // The offset 3 skips the two settings and SelectProgram; the other 506 lines are the blocks.
  EXPECT_EQ(std::vector<std::string>(sent.begin() + 3, sent.end()), ProgramLines());
  EXPECT_EQ(sent.back(), "EndTask");
  EXPECT_TRUE(brick.messages.Shown().empty());
}

TEST(PlotterInstall, PlaysSound3ForEveryTransferredBlockAfterTheActionReturns) {
  BrickFixture brick;
  InstallPlotterProgram(brick.transfer);
  // The count taken before the loop runs separates the install's own calls from the reports that
  // follow.
  const std::size_t sentCount = brick.control.Calls().size();
  brick.loop.ProcessPendingMessages();
  const std::vector<std::string> reports(brick.control.Calls().begin() + sentCount,
                                         brick.control.Calls().end());
  EXPECT_EQ(reports, std::vector<std::string>(14, "PlaySystemSound 3"));
  EXPECT_TRUE(brick.messages.Shown().empty());
}

// A failed block does not stop the blocks after it; once all were tried the failed ones go again,
// three passes in all, and one report names every part the brick does not hold.
TEST(PlotterInstall, SendsTheFailedBlocksAgainAndReportsThemOnce) {
  BrickFixture brick({.transferErrorCode = 3});
  InstallPlotterProgram(brick.transfer);
  EXPECT_EQ(brick.CallsAfterProbes().size(), 509u);
  brick.loop.ProcessPendingMessages();
  EXPECT_EQ(brick.messages.Shown(),
            std::vector<std::string>{
                "14 of 14 parts not taken: task 0, task 4, task 2, task 3, task 5, subroutine 0, "
                "task 6, task 7, task 8, subroutine 1, subroutine 2, subroutine 4, subroutine 3, "
                "task 1 (the brick refused it (status 3)). Send again to complete it: what the "
                "brick took is not sent again."});
  // The settings and the slot once, the blocks in every pass; no sound.
  EXPECT_EQ(brick.CallsAfterProbes().size(), 3u + TransferPlan::kPasses * 506u);
}

TEST(PlotterInstall, WithoutABrickShowsOnlyTheMessage) {
  BrickFixture brick({.brickPort = std::nullopt});
  InstallPlotterProgram(brick.transfer);
  for (const std::string& call : brick.control.Calls()) {
    EXPECT_TRUE(call.starts_with("ComPortNo") || call == "OpenLink" || call == "BrickAlive")
        << call;
  }
  EXPECT_EQ(brick.messages.Shown(), std::vector<std::string>{"Communicationproblem"});
}

TEST(PlotterInstall, ARefusedOperationEndsTheInstallAndKeepsWhatWasSent) {
  BrickFixture brick({.refusedOperation = DispId::MultiplyVariable, .refusalText = "refused"});
  EXPECT_THROW(InstallPlotterProgram(brick.transfer), ActionError);
  const std::vector<std::string> sent = brick.CallsAfterProbes();
  // Task 0 in full, then task 4 up to its first MultiplyVariable.
  ASSERT_EQ(sent.size(), 3u + 17u + 25u);
  EXPECT_EQ(sent.back(), "MultiplyVariable 8 0 6");
  brick.loop.ProcessPendingMessages();
  EXPECT_EQ(brick.control.Calls().back(), "PlaySystemSound 3");  // task 0 was transferred
}

}  // namespace
}  // namespace zevo
