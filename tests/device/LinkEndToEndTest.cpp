// SPDX-License-Identifier: GPL-3.0-or-later
// "PLO&TTER-program" and "Download" through the serial link and a pseudo-terminal to the virtual
// brick, against the same actions on the in-process link: the same program in the brick, the same
// drawing; and over a line that loses, corrupts and holds back bytes, no transfer reported done
// that the brick does not hold, within bounded time.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "TerminalPeer.h"
#include "brick/ListingControl.h"
#include "brick/PortLinks.h"
#include "brick/QueueHostLoop.h"
#include "brick/SlotChoice.h"
#include "device/TowerLink.h"
#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/TextEditor.h"
#include "plotter/PlotterInstall.h"
#include "preview/RecordingCanvas.h"
#include "workbench/BrickStation.h"
#include "workbench/Workbench.h"

namespace zevo::test {
namespace {

using namespace std::chrono_literals;

const char* const kSquare =
    "DIRECTION E FORWARD 25\r\nDIRECTION N FORWARD 20\r\nPEN DOWN\r\n"
    "REPEAT 4 [ FORWARD 50 RIGHT 90 ]\r\nPEN UP\r\n*\r\n";

// A window whose Brick1 is the compiling control with port 1 bound to a device; with a link
// thread, as the program's window sends, an action is followed until everything has gone.
class DeviceWindow {
 public:
  DeviceWindow(const std::string& device, LinkTiming timing,
               LinkThreading threading = LinkThreading::None)
      : links_(nullptr,
               [timing](const std::string& path, Phrase& problem) -> std::unique_ptr<Link> {
                 try {
                   return std::make_unique<device::TowerLink>(path, timing);
                 } catch (const device::DeviceProblem& refused) {
                   problem = refused.Text();
                   return nullptr;
                 }
               }),
        control{loop, [this](int port) { return links_.Open(port); }, {}, threading} {
    links_.Bind(1, {PortBinding::Device, device});
  }

  void Install() { Run(&Workbench::PLOTTERprogram1Click); }
  void Download() { Run(&Workbench::Button2Click); }

  TextEditor editor{kSquare};
  RecordingMessageBox messages;
  QueueHostLoop loop;
  PortLinks links_;
  CompilingControl control;
  std::ostringstream listing;  // every call on the control and every event it raised

 private:
  // Each outcome's sound goes out after it, so the link is idle only once the loop is empty too.
  void Run(void (Workbench::*action)()) {
    (workbench_.*action)();
    do {
      while (control.Busy()) std::this_thread::sleep_for(5ms);
      loop.ProcessPendingMessages();
    } while (control.Busy());
  }
  ListingControl listed_{control, listing};
  FixedSlotChoice slot_{0};
  RecordingLogList log_;
  std::ostream noDrawing_{nullptr};
  RecordingCanvas canvas_{noDrawing_};
  Workbench workbench_{editor, messages, log_, canvas_, {listed_, loop, slot_}};
};

// The same window on the in-process link, as the brick window's virtual brick.
class VirtualWindow {
 public:
  void Install() { Run(&Workbench::PLOTTERprogram1Click); }
  void Download() { Run(&Workbench::Button2Click); }
  BrickStation& Station() { return station_; }

 private:
  void Run(void (Workbench::*action)()) {
    (workbench_.*action)();
    loop_.ProcessPendingMessages();
  }
  TextEditor editor_{kSquare};
  RecordingMessageBox messages_;
  QueueHostLoop loop_;
  BrickStation station_{loop_};
  FixedSlotChoice slot_{0};
  RecordingLogList log_;
  std::ostream noDrawing_{nullptr};
  RecordingCanvas canvas_{noDrawing_};
  Workbench workbench_{editor_, messages_, log_, canvas_, {station_.Control(), loop_, slot_}};
};

void ExpectSameMemory(const ProgramMemory& a, const ProgramMemory& b) {
  for (int slot = 0; slot < kProgramSlots; ++slot) {
    for (DefinitionKind kind : {DefinitionKind::Task, DefinitionKind::Subroutine}) {
      for (int number = 0; number < (kind == DefinitionKind::Task ? kTasks : kSubroutines);
           ++number) {
        const ByteCode* x = a.Code(slot, kind, number);
        const ByteCode* y = b.Code(slot, kind, number);
        ASSERT_EQ(x == nullptr, y == nullptr) << slot << " " << number;
        if (x != nullptr) {
          EXPECT_EQ(*x, *y) << slot << " " << number;
        }
      }
    }
  }
}

void RunFor(VirtualBrick& brick, SimTime time) {
  brick.Run();
  for (SimTime done{0}; done < time; done += 1ms) brick.Advance(1ms);
}

// Pseudo-terminals answer at once: waits a tenth of the real ones (and bytes held back a tenth as
// long) keep the test quick without changing the rules.
constexpr LinkTiming kQuickTiming{
    .echoWait = 50ms, .firstReplyWait = 50ms, .shortestReplyWait = 15ms, .longestReplyWait = 100ms};

TEST(LinkEndToEndTest, TheSerialLinkDrawsWhatTheInProcessLinkDraws) {
  PlotterModel plotter;
  VirtualBrick brick(plotter);
  TerminalPeer peer(brick);
  DeviceWindow window(peer.DevicePath(), LinkTiming{});
  window.Install();
  window.Download();
  peer.Stop();
  EXPECT_TRUE(window.messages.Shown().empty());

  VirtualWindow reference;
  reference.Install();
  reference.Download();
  ExpectSameMemory(brick.Memory(), reference.Station().Brick().Memory());
  EXPECT_EQ(brick.Variables(), reference.Station().Brick().Variables());

  RunFor(brick, 20s);
  RunFor(reference.Station().Brick(), 20s);
  const PlotterModel& expected = reference.Station().Plotter();
  EXPECT_GT(plotter.PenDownMm(), 0);
  EXPECT_DOUBLE_EQ(plotter.PenDownMm(), expected.PenDownMm());
  EXPECT_DOUBLE_EQ(plotter.EastMm(), expected.EastMm());
  EXPECT_DOUBLE_EQ(plotter.NorthMm(), expected.NorthMm());
}

// Every definition the control counts as sent is in the brick exactly as compiled.
void ExpectSentCodeHeld(const CompilingControl& control, const ProgramMemory& memory) {
  for (DefinitionKind kind : {DefinitionKind::Task, DefinitionKind::Subroutine}) {
    for (int number = 0; number < (kind == DefinitionKind::Task ? kTasks : kSubroutines);
         ++number) {
      const ByteCode* sent = control.SentCode(0, kind, number);
      if (sent == nullptr) continue;
      const ByteCode* held = memory.Code(0, kind, number);
      ASSERT_NE(held, nullptr) << number;
      EXPECT_EQ(*held, *sent) << number;
    }
  }
}

// The error codes of the transfers that the control reported failed, from its listing.
std::vector<int> FailedTransfers(const std::string& listing) {
  std::vector<int> codes;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string event, name;
    int code = 0;
    if (words >> event >> name >> code && event == "event" && name == "DownloadDone" && code != 0)
      codes.push_back(code);
  }
  return codes;
}

// Over a faulty line every transfer either arrived, held by the brick exactly as sent, or was
// reported failed with the link's or the brick's error code (on the worst lines the brick may
// also count as gone: two messages in a row got no reply at all) and one report says so; a
// brick not found at all is "Communicationproblem" and nothing else.
void ExpectNoSuccessUntaken(const DeviceWindow& window, const ProgramMemory& memory) {
  ExpectSentCodeHeld(window.control, memory);
  const std::vector<int> failed = FailedTransfers(window.listing.str());
  for (int code : failed) {
    EXPECT_TRUE((code >= kStatusNoMemory && code <= kStatusNoDownload) ||
                (code >= kDownloadNoLink && code <= kDownloadNoTower) || code == kDownloadBrickGone)
        << code;
  }
  const std::vector<std::string>& shown = window.messages.Shown();
  if (window.listing.str().find("event DownloadDone") == std::string::npos) {
    EXPECT_EQ(shown, std::vector<std::string>{"Communicationproblem"});
    return;
  }
  // One report a transfer, and only when a part is still missing after its passes.
  EXPECT_LE(shown.size(), 1U);
  EXPECT_TRUE(shown.empty() || !failed.empty());
  for (const std::string& text : shown) {
    EXPECT_TRUE(text.starts_with("An error occured while transmitting task ") ||
                text.find(" parts not taken: ") != std::string::npos)
        << text;
  }
}

// The brick holds the plotter program from an earlier session, so that a Download has what its
// drawing calls.
void InstallInProcess(VirtualBrick& brick) {
  QueueHostLoop loop;
  VirtualBrickLink link(brick);
  CompilingControl control(loop, [&link](int) { return &link; });
  TBrick tbrick(control);
  FixedSlotChoice slot{0};
  RecordingMessageBox messages;
  BrickTransfer transfer(tbrick, loop, slot, messages);
  InstallPlotterProgram(transfer);
  loop.ProcessPendingMessages();
  ASSERT_TRUE(messages.Shown().empty());
}

// The brick answers an exact repeat with its first reply, or (seeds 5 to 8) not at all.
TEST(LinkEndToEndTest, AFaultyLineNeverPassesForATransferTheBrickDidNotTake) {
  int succeeded = 0;
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    PlotterModel plotter;
    VirtualBrick brick(plotter,
                       {.repeats = seed <= 4 ? RepeatAnswer::FirstReply : RepeatAnswer::Silence});
    InstallInProcess(brick);
    // Some lines bad enough that transfers fail, some where they get through.
    TerminalPeer peer(brick, {seed % 2 == 0 ? 0.1 : 0.01, seed, 40ms});
    DeviceWindow window(peer.DevicePath(), kQuickTiming);
    const auto start = std::chrono::steady_clock::now();
    window.Download();
    peer.Stop();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GT(peer.Faults(), 0) << seed;
    ExpectNoSuccessUntaken(window, brick.Memory());
    const bool sent = window.control.SentCode(0, DefinitionKind::Task, 1) != nullptr;
    EXPECT_EQ(sent, window.messages.Shown().empty()) << seed;
    EXPECT_LT(took, 60s) << seed;
    succeeded += sent ? 1 : 0;
  }
  EXPECT_GT(succeeded, 0);
  EXPECT_LT(succeeded, 8);
}

// The install's hundred and more blocks over a line that loses, corrupts or holds back one byte
// in two hundred: each block held as sent or reported, and the whole within its messages' tries.
// The program's window sends from the control's link thread: the same holds there.
TEST(LinkEndToEndTest, FromTheLinkThreadAFaultyLineNeverPassesForATransferTheBrickDidNotTake) {
  PlotterModel plotter;
  VirtualBrick brick(plotter);
  TerminalPeer peer(brick, {0.01, 5, 40ms});
  DeviceWindow window(peer.DevicePath(), kQuickTiming, LinkThreading::ForWireLinks);
  window.Install();
  window.Download();
  peer.Stop();
  EXPECT_GT(peer.Faults(), 0);
  ExpectNoSuccessUntaken(window, brick.Memory());
  EXPECT_NE(window.listing.str().find("event DownloadDone 0 "), std::string::npos);
}

TEST(LinkEndToEndTest, AnInstallOverAFaultyLineHoldsEveryBlockItCountsAsSent) {
  PlotterModel plotter;
  VirtualBrick brick(plotter);
  TerminalPeer peer(brick, {0.005, 3, 40ms});
  DeviceWindow window(peer.DevicePath(), kQuickTiming);
  const auto start = std::chrono::steady_clock::now();
  window.Install();
  peer.Stop();
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GT(peer.Faults(), 0);
  ExpectNoSuccessUntaken(window, brick.Memory());
  EXPECT_NE(window.listing.str().find("event DownloadDone 0 "), std::string::npos);
  EXPECT_LT(took, 120s);
}

}  // namespace
}  // namespace zevo::test
