// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the brick actions' ends: a message box means the action did not reach its end on the
// brick, and its text becomes the failure; a transfer's report gives each part not taken a message
// line of its own, and its summary becomes the failure.
#include "cli/BrickWindow.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "brick/BrickMessages.h"
#include "host/ActionError.h"
#include "language/TextEditor.h"
#include "plotter/PlotterProgram.h"

namespace zevo::cli {
namespace {

struct ActionEnd {
  std::vector<std::string> lines;  // every line the action printed
  std::string failure;             // "" when the action reached its end
};

ActionEnd Install(const RecordingControlConfig& control) {
  TextEditor editor("");
  std::ostringstream listing;
  BrickWindow window(editor, {0, control, std::nullopt}, listing);
  window.Run([](Workbench& workbench) { workbench.PLOTTERprogram1Click(); });
  ActionEnd end;
  try {
    window.ThrowOnMessage();
  } catch (const ActionError& error) {
    end.failure = error.what();
  }
  std::istringstream printed(listing.str());
  for (std::string line; std::getline(printed, line);) end.lines.push_back(line);
  return end;
}

std::vector<std::string> MessageLines(const std::vector<std::string>& lines) {
  std::vector<std::string> messages;
  for (const std::string& line : lines) {
    if (line.starts_with("message ")) messages.push_back(line);
  }
  return messages;
}

TEST(BrickWindow, FailsWithTheTextOfTheBoxOfAnActionThatDidNotReachItsEnd) {
  const ActionEnd done = Install({});
  EXPECT_EQ(done.failure, "");
  EXPECT_TRUE(MessageLines(done.lines).empty());
  const ActionEnd noBrick = Install({.brickPort = std::nullopt});
  EXPECT_EQ(noBrick.failure, kCommunicationProblem.English());
  EXPECT_EQ(MessageLines(noBrick.lines), std::vector<std::string>{"message Communicationproblem"});
}

// Every block is refused, in each of the three passes: once the last pass has ended, one line for
// each part in the order they were sent, each with its reason, and nothing after them; the failure
// is the report's summary, which names them all.
TEST(BrickWindow, TellsEachPartNotTakenOnALineOfItsOwnAndFailsWithTheSummary) {
  const ActionEnd refused = Install({.transferErrorCode = 1});
  std::vector<std::string> expected;
  for (const ProgramBlock& block : PlotterProgram()) {
    expected.push_back("message An error occured while transmitting " +
                       std::string(block.kind == DefinitionKind::Task ? "task " : "subroutine ") +
                       std::to_string(block.number) + ": the brick refused it (status 1)");
  }
  ASSERT_GE(refused.lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(refused.lines.end() - static_cast<long>(expected.size()),
                                     refused.lines.end()),
            expected);
  EXPECT_EQ(MessageLines(refused.lines).size(), expected.size());
  EXPECT_TRUE(refused.failure.starts_with("14 of 14 parts not taken: task 0, task 4, task 2, "))
      << refused.failure;
  EXPECT_TRUE(refused.failure.find(", task 1 (the brick refused it (status 1)). Send again") !=
              std::string::npos)
      << refused.failure;
}

}  // namespace
}  // namespace zevo::cli
