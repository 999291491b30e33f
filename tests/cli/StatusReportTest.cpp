// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the status report: line and column of a position, the status line and exit status.
#include "cli/StatusReport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "cli/CheckedOutput.h"
#include "cli/Command.h"
#include "host/ActionError.h"
#include "language/TextEditor.h"

namespace zevo::cli {
namespace {

// Checks how a position becomes a line and column, and how an action's outcome becomes a status
// line on standard output, a message on standard error and an exit status. RunPrinted captures
// both streams around RunAndReport, so the tests compare exact text. The last test also drives
// RunWithCheckedOutput directly, where the message opens with the program's name instead of the
// drawing's.
TEST(StatusReport, PlacesAPositionOnItsLineCountingBreaksAsTwo) {
  const TextEditor editor("LEFT 90\nFORWARD 1O *\n\n*");
  const std::pair<int, TextPoint> cases[] = {
      {0, {1, 1}}, {6, {1, 7}}, {8, {1, 9}}, {9, {2, 1}}, {17, {2, 9}}, {23, {3, 1}}, {25, {4, 1}},
  };
  for (const auto& [position, point] : cases) {
    EXPECT_EQ(PointOf(editor, position).line, point.line) << position;
    EXPECT_EQ(PointOf(editor, position).column, point.column) << position;
  }
  EXPECT_EQ(PointOf(TextEditor(""), 0).line, 1);
  EXPECT_EQ(PointOf(TextEditor(""), 0).column, 1);
}

struct Printed {
  int exitStatus;
  std::string out;
  std::string err;
};

Printed RunPrinted(const TextEditor& editor, const std::function<std::optional<int>()>& action) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int exitStatus = RunAndReport("drawing.zvo", editor, action);
  // Pushes out what stdio still buffers before the captured text is read.
  std::fflush(stdout);
  std::string out = testing::internal::GetCapturedStdout();
  return {exitStatus, out, testing::internal::GetCapturedStderr()};
}

TEST(StatusReport, EndsWithOkErrorOrFailureAndTheExitStatusOfEach) {
  TextEditor editor("LEFT 90\r\nFORWARD 1O *");
  const Printed ok = RunPrinted(editor, [] { return std::nullopt; });
  EXPECT_EQ(ok.exitStatus, kExitOk);
  EXPECT_EQ(ok.out, "ok\n");
  EXPECT_EQ(ok.err, "");

  editor.Select(17, 2);
  const Printed error = RunPrinted(editor, [] { return 1; });
  EXPECT_EQ(error.exitStatus, kExitError);
  EXPECT_EQ(error.out, "error 1 17 2 Code error\n");
  EXPECT_EQ(error.err, "drawing.zvo:2:9: Error : Code error\n");

  const Printed failure = RunPrinted(editor, []() -> std::optional<int> {
    throw ActionError(Phrase::Verbatim("'' is not a valid integer value"));
  });
  EXPECT_EQ(failure.exitStatus, kExitError);
  EXPECT_EQ(failure.out, "failure '' is not a valid integer value\n");
  EXPECT_EQ(failure.err, "drawing.zvo: '' is not a valid integer value\n");
}

// A failed allocation anywhere, inside an action or around it, still ends with a status line.
TEST(StatusReport, AnAllocationThatFailsIsTheFailureOutOfMemory) {
  const TextEditor editor("FORWARD 10 *");
  const Printed inAction =
      RunPrinted(editor, []() -> std::optional<int> { throw std::bad_alloc(); });
  EXPECT_EQ(inAction.exitStatus, kExitError);
  EXPECT_EQ(inAction.out, "failure out of memory\n");
  EXPECT_EQ(inAction.err, "drawing.zvo: out of memory\n");

  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int exitStatus = RunWithCheckedOutput([]() -> int {
    // Output written before the throw must be kept and come ahead of the failure line.
    std::fputs("D1 4\n", stdout);
    throw std::bad_alloc();
  });
  EXPECT_EQ(exitStatus, kExitError);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "D1 4\nfailure out of memory\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "zevoc: out of memory\n");
}

}  // namespace
}  // namespace zevo::cli
