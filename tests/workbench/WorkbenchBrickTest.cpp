// SPDX-License-Identifier: GPL-3.0-or-later
// The window's brick actions: "Download" after its Test run, "PLO&TTER-program", and the
// transfer reports through Brick1DownloadDone.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "brick/CompilingControl.h"
#include "brick/QueueHostLoop.h"
#include "brick/RecordingControl.h"
#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/TextEditor.h"
#include "plotter/PlotterProgram.h"
#include "preview/RecordingCanvas.h"
#include "preview/Surface.h"
#include "simulator/PlotterModel.h"
#include "simulator/VirtualBrick.h"
#include "simulator/VirtualBrickLink.h"
#include "workbench/Workbench.h"

namespace zevo {
namespace {

// The slot dialog's radio group, which the user may change between transfers.
class RadioGroup : public SlotChoice {
 public:
  std::int16_t ItemIndex() const override { return itemIndex; }
  std::int16_t itemIndex = 0;
};

class BrickWindow {
 public:
  // The config decides how the recorded brick behaves, for instance an empty brickPort for no
  // brick. The loop is declared before control, so it already exists when control is built on it.
  explicit BrickWindow(const std::string& text, RecordingControlConfig config = {})
      : editor(text), control(loop, std::move(config)) {
    workbench.SetUpSurface(Surface::kDesignedArea);
    drawing.str("");  // the layout's grid
  }
  // The calls after FindBrick's probes on port 1.
  std::vector<std::string> Sent() const {
    // The minimum keeps the range valid when fewer than four calls were recorded: with 0 calls,
    // begin plus 0 equals end and the result is empty.
    const std::vector<std::string>& calls = control.Calls();
    return {calls.begin() + std::min<std::ptrdiff_t>(4, std::ssize(calls)), calls.end()};
  }

  TextEditor editor;
  RecordingMessageBox messages;
  RecordingLogList log;
  std::ostringstream drawing;
  RecordingCanvas canvas{drawing};
  QueueHostLoop loop;
  RecordingControl control;
  RadioGroup slot;
  // Stays last: it is wired to all the other members, which must be built before it and outlive
  // it.
  Workbench workbench{editor, messages, log, canvas, {control, loop, slot}};
};

// FORWARD 10 reaches the brick as the 10 in "SetVariable 0 2 10", followed by the subroutine call.
// SelectProgram 0 comes from the untouched slot choice.
TEST(WorkbenchDownload, SendsTheTestedProgramAndPlaysSound3WhenReported) {
  BrickWindow window("FORWARD 10 *");
  window.workbench.Button2Click();
  EXPECT_NE(window.drawing.str().find("line-to"), std::string::npos);  // the Test run drew
  // The report of the finished transfer waits in the queue; handling it here is what adds the
  // closing PlaySystemSound 3.
  window.loop.ProcessPendingMessages();
  EXPECT_EQ(window.Sent(),
            (std::vector<std::string>{"SelectProgram 0", "BeginTask 1", "SetVariable 1 2 0",
                                      "SetVariable 0 2 10", "CallSubroutine 0", "EndTask",
                                      "PlaySystemSound 3"}));
  EXPECT_TRUE(window.messages.Shown().empty());
}

// Test only collects the differences, while Download also writes them to the log. The four trace
// lines appear once after both clicks, so a second run does not pile its trace on top of the first
// one's.
TEST(WorkbenchDownload, LogsWhereThePlotterWillDoOtherwiseAfterTheTestsLines) {
  BrickWindow window("FORWARD -5\r\nREPEAT 0 [ LEFT 1 ] *");
  window.workbench.Button1Click();
  EXPECT_EQ(window.log.Lines(), (std::vector<std::string>{"F -5", "D1 0", "L 1", "]1 0"}));
  ASSERT_EQ(window.workbench.LastDifferences().size(), 2u);
  window.workbench.Button2Click();
  EXPECT_EQ(
      window.log.Lines(),
      (std::vector<std::string>{
          "F -5", "D1 0", "L 1", "]1 0",
          "Line 1: FORWARD -5 draws backwards in the preview, but the plotter moves forwards.",
          "Line 2: REPEAT 0 repeats 500 times in the preview, but without end on the brick."}));
  // FORWARD -5 alone would count as a difference, but the stray bracket fails the scan. The list
  // must then be empty instead of keeping the two entries of the previous run.
  window.editor.SetText("FORWARD -5 ]");
  window.workbench.Button2Click();
  EXPECT_TRUE(window.workbench.LastDifferences().empty());
}

// The texts fail in different ways: a missing number, a negative repeat count and a missing
// closing star. An empty call list means that not even the ports were probed.
TEST(WorkbenchDownload, AnErrorInTheTextNeverContactsTheBrick) {
  for (const char* text : {"FORWARD *", "REPEAT -1 [ FORWARD 5 ] *", "FORWARD 10"}) {
    SCOPED_TRACE(text);
    BrickWindow window(text);
    window.workbench.Button2Click();
    EXPECT_TRUE(window.workbench.Front().ErrorRaised());
    EXPECT_TRUE(window.control.Calls().empty());
    // Has to be an assertion that ends the test, since the next line reads element 0.
    ASSERT_EQ(window.messages.Shown().size(), 1u);
    EXPECT_TRUE(window.messages.Shown()[0].starts_with("Error : "));
  }
}

// The text itself is valid, so the search for the brick is reached. Its 12 calls come to three for
// each of the four ports.
TEST(WorkbenchDownload, WithoutABrickShowsCommunicationproblem) {
  BrickWindow window("FORWARD 10 *", {.brickPort = std::nullopt});
  window.workbench.Button2Click();
  EXPECT_EQ(window.messages.Shown(), std::vector<std::string>{"Communicationproblem"});
  EXPECT_EQ(window.control.Calls().size(), 12u);  // four ports probed, nothing sent
}

// A lone star is a complete program, enough to cause a transfer. Changing the index between two
// clicks on the same window shows that the choice is not kept from construction or from the first
// click.
TEST(WorkbenchDownload, ReadsTheSlotChoiceAtTheMomentOfEachTransfer) {
  BrickWindow window("*");
  window.slot.itemIndex = 4;
  window.workbench.Button2Click();
  window.slot.itemIndex = 1;
  window.workbench.Button2Click();
  std::vector<std::string> selected;
  for (const std::string& call : window.control.Calls()) {
    if (call.starts_with("SelectProgram")) selected.push_back(call);
  }
  EXPECT_EQ(selected, (std::vector<std::string>{"SelectProgram 4", "SelectProgram 1"}));
}

// The test never runs the loop itself, so the first report is still queued at the second click.
// The sound's neighbours fix the moment it is handled: after the first transfer's EndTask and
// before the second search sets its port.
TEST(WorkbenchDownload, AnEarlierReportIsHandledWhileTheNextDownloadFindsTheBrick) {
  BrickWindow window("*");
  window.workbench.Button2Click();
  window.workbench.Button2Click();
  const std::vector<std::string>& calls = window.control.Calls();
  const auto sound = std::find(calls.begin(), calls.end(), "PlaySystemSound 3");
  ASSERT_NE(sound, calls.end());
  EXPECT_EQ(*(sound - 1), "EndTask");
  EXPECT_EQ(*(sound + 1), "ComPortNo = 1");
}

// Calls the report handler directly, without a transfer before it. The first report gives only the
// box, naming its last argument, 7; the second, with 0 in place of 5, gives only the sound.
TEST(WorkbenchDownloadDone, AFailedTransferShowsItsTaskNumber) {
  BrickWindow window("", {.transferErrorCode = 1});
  window.workbench.Brick1DownloadDone(window.workbench.Brick1(), 5, 7);
  window.workbench.Brick1DownloadDone(window.workbench.Brick1(), 0, 1);
  EXPECT_EQ(window.messages.Shown(),
            std::vector<std::string>{"An error occured while transmitting task 7"});
  EXPECT_EQ(window.control.Calls(), std::vector<std::string>{"PlaySystemSound 3"});
}

// The text would fail a scan, yet no box appears and no line is drawn, so installing neither scans
// nor previews. The slot choice still applies, as SelectProgram 2 shows.
TEST(WorkbenchInstall, InstallsWithoutLookingAtTheText) {
  BrickWindow window("this is no program");
  window.slot.itemIndex = 2;
  window.workbench.PLOTTERprogram1Click();
  window.loop.ProcessPendingMessages();
  const std::vector<std::string> sent = window.Sent();
  // Comes to 523 calls, 14 of them sounds. It also guards the index used on the next line.
  ASSERT_EQ(sent.size(), 509u + 14u);  // and one sound for each block
  EXPECT_EQ(sent[2], "SelectProgram 2");
  EXPECT_TRUE(window.messages.Shown().empty());
  EXPECT_TRUE(window.drawing.str().find("line-to") == std::string::npos);
}

// Leaves out the last constructor argument that the other tests pass. Both brick actions must
// still run through without a message box.
TEST(Workbench, WithoutAHostBrickTalksToARecordingBrickOfItsOwn) {
  TextEditor editor("FORWARD 10 *");
  RecordingMessageBox messages;
  RecordingLogList log;
  std::ostringstream drawing;
  RecordingCanvas canvas(drawing);
  Workbench workbench(editor, messages, log, canvas);
  workbench.SetUpSurface(Surface::kDesignedArea);
  workbench.Button2Click();
  workbench.PLOTTERprogram1Click();
  EXPECT_TRUE(messages.Shown().empty());
}

// The brick answers its first messages, then nothing: switched off half-way, until it is back.
class VanishingLink : public Link {
 public:
  VanishingLink(VirtualBrick& brick, int answered) : brick_(brick), answered_(answered) {}
  // Passes on the first answered_ requests, then returns nothing until back is set. After that the
  // counter may fall below zero, which does no harm because back alone keeps the condition true.
  std::optional<Message> Transact(const Message& request) override {
    if (answered_ > 0 || back) {
      --answered_;
      // Each task or subroutine is opened by one of these two requests, so counting them counts
      // the parts sent, however many messages each part takes.
      if (BaseOpcode(request[0]) == static_cast<std::uint8_t>(MessageCode::StartTaskDownload) ||
          BaseOpcode(request[0]) ==
              static_cast<std::uint8_t>(MessageCode::StartSubroutineDownload)) {
        ++partsStarted;
      }
      return brick_.Transact(request);
    }
    ++unanswered;
    return std::nullopt;
  }
  int unanswered = 0;
  int partsStarted = 0;
  bool back = false;

 private:
  VirtualBrickLink brick_;
  int answered_;
};

// Two messages in a row without any reply: the install stops there, and says so in its one report,
// instead of trying every part after it. Pressed again once the brick is back, it sends only the
// parts the brick did not take.
TEST(WorkbenchBrickGone, AnInstallStopsWhereTheBrickStoppedAnsweringAndIsCompletedLater) {
  PlotterModel plotter;
  VirtualBrick brick(plotter);
  // 60 answers must be enough to find the brick and begin the install, but too few to finish it;
  // the check of taken against total below depends on that.
  VanishingLink link(brick, 60);
  TextEditor editor("");
  RecordingMessageBox messages;
  RecordingLogList log;
  // A stream without a buffer discards what is written to it, as this test does not look at the
  // drawing.
  std::ostream noDrawing(nullptr);
  RecordingCanvas canvas(noDrawing);
  QueueHostLoop loop;
  // Only port 1 has a link; the other ports yield null.
  CompilingControl control(loop, [&](int port) { return port == 1 ? &link : nullptr; });
  RadioGroup slot;
  Workbench workbench{editor, messages, log, canvas, {control, loop, slot}};
  workbench.PLOTTERprogram1Click();
  loop.ProcessPendingMessages();
  EXPECT_EQ(link.unanswered, 2);
  ASSERT_EQ(messages.Shown().size(), 1U);
  EXPECT_NE(messages.Shown()[0].find(" parts not taken: "), std::string::npos);
  EXPECT_NE(messages.Shown()[0].find("(The brick on port 1 stopped answering)"), std::string::npos);
  // Both counts are copied now, because the second install works on the plan again.
  const std::size_t taken = workbench.Transfer().Plan().Taken();
  const std::size_t total = workbench.Transfer().Plan().Total();
  ASSERT_LT(taken, total);

  link.back = true;
  // Restarts the count, so that it covers the second press only and can be compared with total -
  // taken.
  link.partsStarted = 0;
  workbench.PLOTTERprogram1Click();
  loop.ProcessPendingMessages();
  // Still the one box from the broken install: completing it adds no further message.
  EXPECT_EQ(messages.Shown().size(), 1U);
  EXPECT_EQ(static_cast<std::size_t>(link.partsStarted), total - taken);
  // Looks for every block in the brick's memory, so parts taken before the break must have
  // survived the second install. The slot choice was left at 0, hence the first argument.
  for (const ProgramBlock& block : PlotterProgram()) {
    EXPECT_NE(brick.Memory().Code(0, block.kind, block.number), nullptr) << block.number;
  }
}

}  // namespace
}  // namespace zevo
