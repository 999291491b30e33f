// SPDX-License-Identifier: GPL-3.0-or-later
// The brick session without a window: a run to its end, where the drawing starts, and the
// estimate that a Run makes and a Reset drops.
#include "workbench/BrickDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>

#include "brick/QueueHostLoop.h"
#include "brick/SlotChoice.h"
#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/TextEditor.h"
#include "plotter/ResidentLayout.h"
#include "preview/RecordingCanvas.h"
#include "preview/Surface.h"
#include "workbench/Workbench.h"

namespace zevo {
namespace {

using namespace std::chrono_literals;

// A window whose Brick1 reaches the virtual brick, after "PLO&TTER-program" and "Download".
struct Session {
  // The surface is laid out before the two clicks, and the loop is pumped last, so whatever the
  // clicks posted to it has been handled by the time a test uses the session.
  explicit Session(const std::string& program) : editor(program) {
    workbench.SetUpSurface(Surface::kDesignedArea);
    workbench.PLOTTERprogram1Click();
    workbench.Button2Click();
    loop.ProcessPendingMessages();
  }

  // Members are built in this order and destroyed in reverse. The workbench takes the editor,
  // recorders, canvas, loop and slot as well as the station's control, so all of them must be
  // declared before it, and the driver must follow the station it drives.
  TextEditor editor;
  RecordingMessageBox messages;
  RecordingLogList log;
  // A stream without a buffer drops whatever the canvas writes, since these tests look at the
  // brick and not at the picture.
  std::ostream nowhere{nullptr};
  RecordingCanvas canvas{nowhere};
  QueueHostLoop loop;
  BrickStation simulated{loop};
  FixedSlotChoice slot;
  Workbench workbench{editor, messages, log, canvas, {simulated.Control(), loop, slot}};
  BrickDriver driver{simulated};
};

TEST(BrickDriver, RunsToTheEndOfTheDrawingOrOfEveryTaskOrToTheLimit) {
  struct Case {
    const char* program;
    SimTime limit;
    RunEnd end;
  };
  // The square appears twice with only the limit changed: 120 s is enough to finish it, 20 s is
  // not.
  const Case cases[] = {
      {"PEN DOWN REPEAT 4 [ FORWARD 50 RIGHT 90 ] PEN UP *", 120s, RunEnd::DrawingDone},
      {"DIRECTION 180 FORWARD 10 *", 120s, RunEnd::AllTasksEnded},  // the safety stop
      {"PEN DOWN REPEAT 4 [ FORWARD 50 RIGHT 90 ] PEN UP *", 20s, RunEnd::TimeLimit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    Session session(c.program);
    session.driver.Run(session.workbench.LastPreviewPath());
    EXPECT_EQ(session.driver.RunToEnd(c.limit), c.end);
    const VirtualBrick& brick = session.simulated.Brick();
    // Measured from the run's start, because the brick's clock need not be at zero when Run is
    // called.
    const SimTime elapsed = brick.Now() - session.driver.RunStart();
    EXPECT_LE(elapsed, c.limit);
    if (c.end == RunEnd::TimeLimit) {
      EXPECT_EQ(elapsed, c.limit);
    }
    if (c.end != RunEnd::DrawingDone) continue;
    EXPECT_FALSE(session.driver.Drawing());
    // The travel limit task still runs here, which is what tells DrawingDone from AllTasksEnded.
    EXPECT_TRUE(brick.Tasks()[resident::kTravelLimitTask].running);
    // Four sides of 50 mm make 200 mm with the pen down; the plotter may be off by 4 mm in all.
    EXPECT_NEAR(session.simulated.Plotter().PenDownMm(), 200.0, 4.0);
    // Not done a step earlier: the motors had not been off for a second yet.
    Session again(c.program);
    // A fresh session repeats the same simulated run, so a limit 1 ms below the time just measured
    // must run out first.
    again.driver.Run(again.workbench.LastPreviewPath());
    EXPECT_EQ(again.driver.RunToEnd(elapsed - 1ms), RunEnd::TimeLimit);
  }
}

TEST(BrickDriver, TheDrawingStartsWhereTheStartUpTaskStartsTheDrawingTask) {
  Session session("FORWARD 10 *");
  std::optional<PaperPoint> started;
  // Set before Run so that the start-up task's instructions are seen. It notes the carriage's
  // position at the moment the drawing task is started, to compare with what DrawingStart works
  // out after the run.
  session.simulated.Brick().SetInstructionWatcher([&](int task, const Instruction& instruction) {
    if (task == resident::kStartUpTask && instruction.opcode == Opcode::StartTask &&
        instruction.values[0] == resident::kDrawingTask) {
      started = {session.simulated.Plotter().EastMm(), session.simulated.Plotter().NorthMm()};
    }
  });
  session.driver.Run(session.workbench.LastPreviewPath());
  session.driver.RunToEnd(120s);
  ASSERT_TRUE(started.has_value());
  const PaperPoint start = BrickDriver::DrawingStart(session.simulated.Brick(),
                                                     session.simulated.Plotter().Description());
  EXPECT_NEAR(start.eastMm, started->eastMm, 1.0 / 14);
  EXPECT_NEAR(start.northMm, started->northMm, 1.0 / 14);
}

TEST(BrickDriver, RunEstimatesThePreviewFromTheCarriageAndResetDropsIt) {
  Session session("PEN DOWN FORWARD 50 PEN UP *");
  EXPECT_FALSE(session.driver.Estimate().has_value());
  const PlotterModel& plotter = session.simulated.Plotter();
  // Built before Run, while the carriage still stands where the homing will begin; a later
  // position would give another homing time.
  const DrawingEstimate expected(session.workbench.LastPreviewPath(),
                                 {plotter.EastMm(), plotter.NorthMm()},
                                 plotter.Description().fullSpeedMmPerSecond);
  session.driver.Run(session.workbench.LastPreviewPath());
  ASSERT_TRUE(session.driver.Estimate().has_value());
  EXPECT_DOUBLE_EQ(session.driver.Estimate()->TotalSeconds(), expected.TotalSeconds());
  session.driver.Tick(SimulationSpeed::Times100);
  // One tick at a hundredfold speed is 4 s of brick time, or 40 ms unaccelerated.
  EXPECT_DOUBLE_EQ(session.driver.SecondsSinceRun(), 4.0);
  session.driver.Reset();
  EXPECT_FALSE(session.driver.Estimate().has_value());
  EXPECT_EQ(session.driver.Activity(), BrickActivity::Idle);
}

}  // namespace
}  // namespace zevo
