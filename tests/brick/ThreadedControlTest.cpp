// SPDX-License-Identifier: GPL-3.0-or-later
// The compiling control sending over a link on a wire from its link thread: the caller never waits
// on the wire but for the probes, every definition's outcome comes back through the host loop in
// order, a cancel drops what has not gone out, and the scratch variables are the same as when
// every message goes out at once.
#include <gtest/gtest.h>

#include <memory>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "CompilerTestSupport.h"
#include "brick/BrickMessages.h"
#include "brick/BrickTransfer.h"
#include "brick/CompilingControl.h"
#include "brick/QueueHostLoop.h"
#include "brick/SlotChoice.h"
#include "host/RecordingMessageBox.h"

namespace zevo::test {
namespace {

using namespace std::chrono_literals;
using D = DispId;
using Clock = std::chrono::steady_clock;
constexpr std::int16_t C = kSourceConstant;

// A brick in good order behind a wire that takes its time for every message; a message can be
// held until released, and one start of a download left unanswered.
class WireLink : public Link {
 public:
  explicit WireLink(std::chrono::milliseconds each) : each_(each) {}

  std::optional<Message> Transact(const Message& request) override {
    std::unique_lock lock(mutex_);
    sent.push_back(request);
    if (holding_) {
      ++held_;
      changed_.notify_all();
      // Not for ever: a control that waited on the wire would wait this long.
      changed_.wait_for(lock, 3s, [this] { return !holding_ || interrupted_; });
      interrupted_ = false;
    }
    lock.unlock();
    std::this_thread::sleep_for(each_);
    lock.lock();
    const std::uint8_t base = BaseOpcode(request[0]);
    if (base == 0x25 && request[2] == unansweredTask) return std::nullopt;
    Message reply{static_cast<std::uint8_t>(~request[0])};
    if (base == 0x25 || base == 0x35 || base == 0x45) reply.push_back(kStatusDone);
    if (base == 0x30) reply.insert(reply.end(), {0x28, 0x23});
    return reply;
  }
  bool OnWire() const override { return true; }
  // Ends a held message at once, as a link's wake-up does.
  void Interrupt() override {
    const std::lock_guard lock(mutex_);
    ++interruptions;
    interrupted_ = true;
    changed_.notify_all();
  }

  void Hold() {
    const std::lock_guard lock(mutex_);
    holding_ = true;
  }
  void WaitUntilHeld() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return held_ > 0; });
  }
  void Release() {
    const std::lock_guard lock(mutex_);
    holding_ = false;
    changed_.notify_all();
  }
  std::vector<Message> Sent() {
    const std::lock_guard lock(mutex_);
    return sent;
  }

  int unansweredTask = -1;
  std::atomic<int> interruptions{0};

 private:
  std::chrono::milliseconds each_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool holding_ = false;
  bool interrupted_ = false;
  int held_ = 0;
  std::vector<Message> sent;
};

struct Outcomes : BrickEvents {
  void OnRetransmitInfo(std::int16_t) override {}
  void OnDownloadDone(std::int16_t errorCode, std::int16_t downloadNo) override {
    done.emplace_back(errorCode, downloadNo);
  }
  std::vector<std::pair<std::int16_t, std::int16_t>> done;
};

// Three definitions with loops, whose scratch variables must not meet; returns how long the
// longest EndTask took.
Clock::duration SendThree(CompilingControl& control) {
  const auto call = [&](D dispId, std::vector<BrickArgument> arguments = {}) {
    return control.Invoke(dispId, arguments);
  };
  Clock::duration longest{};
  for (int task : {3, 1, 5}) {
    call(D::BeginTask, {std::int16_t(task)});
    call(D::Loop, {C, std::int16_t(4)});
    call(D::Loop, {C, std::int16_t(3)});
    for (int i = 0; i < 12; ++i) call(D::SetVariable, {std::int16_t(i), C, std::int16_t(i)});
    call(D::EndLoop);
    call(D::EndLoop);
    const auto start = Clock::now();
    call(D::EndTask);
    longest = std::max(longest, Clock::now() - start);
  }
  return longest;
}

class ThreadedControlTest : public ::testing::Test {
 protected:
  ThreadedControlTest() {
    control.SetEventSink(&outcomes);
    EXPECT_EQ(control.Invoke(D::OpenLink, {}), 1);
  }

  void WaitUntilSent() {
    const auto limit = Clock::now() + 20s;
    while (control.Busy() && Clock::now() < limit) std::this_thread::sleep_for(5ms);
    ASSERT_FALSE(control.Busy());
    loop.ProcessPendingMessages();
  }

  WireLink link{5ms};
  QueueHostLoop loop;
  Outcomes outcomes;
  CompilingControl control{loop,
                           [this](int port) { return port == 1 ? &link : nullptr; },
                           {},
                           LinkThreading::ForWireLinks};
};

TEST_F(ThreadedControlTest, TheCallerHandsOverAndTheOutcomesComeInOrderThroughTheLoop) {
  EXPECT_EQ(control.Invoke(D::BrickAlive, {}), 1);  // a probe is waited for
  EXPECT_EQ(control.BrickPort(), 1);
  link.Hold();
  control.Invoke(D::SelectProgram, {std::int16_t(2)});
  // The transfers go out on the link thread: handing them over waits for nothing on the wire.
  EXPECT_LT(SendThree(control), 1s);
  control.Invoke(D::PlaySystemSound, {std::int16_t(3)});
  EXPECT_TRUE(control.Busy());
  const TransferProgress progress = control.Progress();
  EXPECT_TRUE(progress.busy);
  EXPECT_LT(progress.messagesDone, progress.messagesTotal);
  // Nothing is told before the loop runs, and nothing counts as sent before it is told.
  loop.ProcessPendingMessages();
  EXPECT_EQ(control.SentCode(2, DefinitionKind::Task, 5), nullptr);
  link.Release();
  WaitUntilSent();
  using Done = std::pair<std::int16_t, std::int16_t>;
  EXPECT_EQ(outcomes.done, (std::vector<Done>{{0, 3}, {0, 1}, {0, 5}}));
  EXPECT_EQ(control.Progress().messagesDone, control.Progress().messagesTotal);
  const std::vector<Message> sent = link.Sent();
  EXPECT_EQ(sent[1], (Message{0x91, 2}));
  EXPECT_EQ(sent.back()[0], 0x51);  // the sound after the last block
  EXPECT_NE(control.SentCode(2, DefinitionKind::Task, 5), nullptr);
}

TEST_F(ThreadedControlTest, TheCodeIsWhatTheControlSendsAtOnceWouldSend) {
  SendThree(control);
  WaitUntilSent();
  WireLink direct{0ms};
  CompilingControl inline_{loop, [&](int) { return &direct; }};
  inline_.Invoke(D::OpenLink, {});
  SendThree(inline_);
  for (int task : {3, 1, 5}) {
    ASSERT_NE(control.SentCode(0, DefinitionKind::Task, task), nullptr);
    EXPECT_EQ(Hex(*control.SentCode(0, DefinitionKind::Task, task)),
              Hex(*inline_.SentCode(0, DefinitionKind::Task, task)))
        << task;
  }
}

TEST_F(ThreadedControlTest, AFailedDefinitionIsReportedAndTheNextOnesStillGo) {
  link.unansweredTask = 1;
  SendThree(control);
  WaitUntilSent();
  using Done = std::pair<std::int16_t, std::int16_t>;
  EXPECT_EQ(outcomes.done, (std::vector<Done>{{0, 3}, {kDownloadNoReply, 1}, {0, 5}}));
  EXPECT_EQ(control.SentCode(0, DefinitionKind::Task, 1), nullptr);
  EXPECT_NE(control.SentCode(0, DefinitionKind::Task, 5), nullptr);
}

TEST_F(ThreadedControlTest, ACancelStopsTheTransferOnItsWayAndDropsTheRest) {
  link.Hold();
  SendThree(control);
  link.WaitUntilHeld();
  control.CancelTransfers();
  // The message on its way gives up with the try under way.
  EXPECT_EQ(link.interruptions, 1);
  link.Release();
  WaitUntilSent();
  // Only the definition on its way is told, as failed; the others never went out.
  using Done = std::pair<std::int16_t, std::int16_t>;
  EXPECT_EQ(outcomes.done, (std::vector<Done>{{kDownloadCancelled, 3}}));
  EXPECT_EQ(link.Sent().size(), 1U);
  // What was given up counts as done: the next transfer's count starts afresh. The progress says
  // cancelled; the transfer's plan counts the parts that arrived.
  EXPECT_EQ(control.Progress().messagesDone, control.Progress().messagesTotal);
  EXPECT_TRUE(control.Progress().cancelled);
  for (int task : {3, 1, 5}) EXPECT_EQ(control.SentCode(0, DefinitionKind::Task, task), nullptr);
}

// The window closed during a transfer: the control ends it at once, not after the message's tries,
// and its outcome, arriving after the control has gone, is dropped.
TEST(ThreadedControlLife, AControlDestroyedMidTransferEndsItAtOnce) {
  WireLink link{5ms};
  QueueHostLoop loop;
  auto control = std::make_unique<CompilingControl>(
      loop, [&link](int port) { return port == 1 ? &link : nullptr; }, KeptVariables{},
      LinkThreading::ForWireLinks);
  ASSERT_EQ(control->Invoke(D::OpenLink, {}), 1);
  link.Hold();
  SendThree(*control);
  link.WaitUntilHeld();
  const auto start = Clock::now();
  control.reset();
  EXPECT_LT(Clock::now() - start, 500ms);
  EXPECT_EQ(link.interruptions, 1);
  loop.ProcessPendingMessages();
}

TEST_F(ThreadedControlTest, ANewTransferWaitsUntilTheLastHasGone) {
  TBrick tbrick(control);
  FixedSlotChoice slot(0);
  RecordingMessageBox boxes;
  BrickTransfer transfer(tbrick, loop, slot, boxes);
  link.Hold();
  SendThree(control);
  EXPECT_FALSE(transfer.FindBrickOrReport());
  EXPECT_EQ(boxes.Shown(), std::vector<std::string>{kStillSending.english});
  link.Release();
  WaitUntilSent();
  EXPECT_TRUE(transfer.FindBrickOrReport());
}

// The caller waits on a probe handling its loop's events: one posted while the probe is held on
// the wire runs at once, and a cancel from it calls the search off with nothing more sent.
TEST_F(ThreadedControlTest, WhileAProbeIsWaitedForTheLoopRunsAndCanCallTheSearchOff) {
  TBrick tbrick(control);
  FixedSlotChoice slot(0);
  RecordingMessageBox boxes;
  BrickTransfer transfer(tbrick, loop, slot, boxes);
  link.Hold();
  Clock::time_point held;
  bool waitingWhenRun = false;
  std::thread poster([&] {
    link.WaitUntilHeld();
    held = Clock::now();
    loop.Post([&] {
      waitingWhenRun = control.WaitingForAnswer();
      transfer.CallOffSearch();
      control.CancelTransfers();
    });
  });
  const bool found = transfer.FindBrickOrReport();
  const auto ended = Clock::now();
  poster.join();
  EXPECT_FALSE(found);
  EXPECT_TRUE(waitingWhenRun);
  EXPECT_LT(ended - held, 500ms);
  EXPECT_TRUE(transfer.SearchCalledOff());
  EXPECT_TRUE(boxes.Shown().empty());
  // The probe only: neither the versions nor the battery were asked.
  EXPECT_EQ(link.Sent().size(), 1U);
  EXPECT_EQ(link.interruptions, 1);
  // Nothing was being transferred: the progress does not say cancelled.
  EXPECT_FALSE(control.Progress().cancelled);
}

}  // namespace
}  // namespace zevo::test
