// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the brick actions' ends: a message box means the action did not reach its end on the
// brick, and its text becomes the failure.
#include "cli/BrickWindow.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "brick/BrickMessages.h"
#include "host/ActionError.h"
#include "language/TextEditor.h"

namespace zevo::cli {
namespace {

// The text of the failure that install ends with, or "" when it reached its end.
std::string InstallFailure(const RecordingControlConfig& control) {
  TextEditor editor("");
  std::ostringstream listing;
  BrickWindow window(editor, {0, control, std::nullopt}, listing);
  window.Run([](Workbench& workbench) { workbench.PLOTTERprogram1Click(); });
  try {
    window.ThrowOnMessage();
  } catch (const ActionError& error) {
    EXPECT_NE(listing.str().find("message " + std::string(error.what()) + "\n"), std::string::npos);
    return error.what();
  }
  return "";
}

TEST(BrickWindow, FailsWithTheFirstMessageOfAnActionThatDidNotReachItsEnd) {
  EXPECT_EQ(InstallFailure({}), "");
  EXPECT_EQ(InstallFailure({.brickPort = std::nullopt}), kCommunicationProblem.English());
  // Every block is refused: the one report names them all.
  const std::string refused = InstallFailure({.transferErrorCode = 1});
  EXPECT_TRUE(refused.starts_with("14 of 14 parts not taken: task 0, task 4, ")) << refused;
}

}  // namespace
}  // namespace zevo::cli
