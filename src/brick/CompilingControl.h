// SPDX-License-Identifier: GPL-3.0-or-later
// The brick control that compiles each task and subroutine to the brick's byte code and sends it
// with the brick's own messages over a link; operations outside a definition are direct messages.
#pragma once

#include <array>
#include <bitset>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <utility>
#include <vector>

#include "brick/BrickControl.h"
#include "brick/BrickResources.h"
#include "brick/DefinitionCompiler.h"
#include "brick/HostLoop.h"
#include "brick/KeptVariables.h"
#include "brick/Link.h"
#include "brick/LinkLog.h"
#include "brick/LinkThread.h"
#include "brick/MessageChannel.h"

namespace zevo {

// ErrorCode of OnDownloadDone when the link failed; the brick's own status bytes are 1 to 6.
inline constexpr std::int16_t kDownloadNoLink = 100;     // no link open (OpenLink not done)
inline constexpr std::int16_t kDownloadNoReply = 101;    // the brick did not answer
inline constexpr std::int16_t kDownloadBadReply = 102;   // the answer was not the reply expected
inline constexpr std::int16_t kDownloadNoTower = 103;    // not even the tower's echo came back
inline constexpr std::int16_t kDownloadCancelled = 104;  // cancelled before its last block
// Two messages in a row got no reply at all: the brick went away (switched off, turned away), and
// nothing more is sent until it is looked for again.
inline constexpr std::int16_t kDownloadBrickGone = 105;
inline constexpr std::int16_t kDownloadDeviceGone = 106;  // the tower's device went away

// LinkQuery asks the brick's battery and answers true when it is below the warning level;
// LinkConfirm asks again and answers true when it is at least the level a transfer needs.
inline constexpr int kBatteryWarningMillivolts = 7000;
inline constexpr int kBatteryTransferMillivolts = 6000;

// Opens the link of a serial port; its link is nullptr when the port cannot be opened.
using LinkOpener = std::function<OpenedLink(int port)>;

// Whether the control sends over links on a wire from a thread of its own. Without, every
// message goes out inside the call that issues it, as a host without a window wants it.
enum class LinkThreading { None, ForWireLinks };

// What the link thread is doing, for the window.
struct TransferProgress {
  using Duration = std::chrono::steady_clock::duration;
  bool busy = false;
  // The definition on its way (none while messages that act at once go out), and its port.
  std::optional<DefinitionKind> kind;
  int number = 0;
  int port = 0;
  // Of every message queued since the link was last idle: those answered, and all.
  int messagesDone = 0;
  int messagesTotal = 0;
  int retries = 0;
  Duration elapsed{};      // since the first of them went out
  bool cancelled = false;  // CancelTransfers ended them
};

class CompilingControl : public BrickControl {
 public:
  // kept: the variables of the programs the brick may hold from an earlier session; the control
  // takes none of them as scratch.
  CompilingControl(HostLoop& loop, LinkOpener opener, KeptVariables kept = {},
                   LinkThreading threading = LinkThreading::None);
  ~CompilingControl() override;
  CompilingControl(const CompilingControl&) = delete;
  CompilingControl& operator=(const CompilingControl&) = delete;

  std::int16_t Invoke(DispId dispId, const std::vector<BrickArgument>& arguments) override;
  void SetProperty(PropertyId property, std::int16_t value) override;
  void SetEventSink(BrickEvents* events) override { events_ = events; }
  std::optional<BrickVersions> Versions() override;
  std::optional<MemoryMap> ReadMemoryMap() override;

  // Messages handed over are still on their way on the link thread.
  bool Busy() const override;
  TransferProgress Progress() const;
  // Drops what has not gone out yet and stops the transfer on its way after its current message,
  // whose tries end with the one under way; that transfer is reported failed (kDownloadCancelled),
  // those dropped are not reported: they were never sent.
  void CancelTransfers();
  // The link of port is about to be freed (the port is bound anew): its channel goes with it, so
  // that nothing is sent over it before the next OpenLink. Only while not Busy().
  void ForgetLink(int port);
  // The host's thread waits for a probe's or a question's answer (handling its events meanwhile).
  bool WaitingForAnswer() const { return waiting_ > 0; }
  // The port where the brick answered at the last probe, 0 after a probe where it did not.
  int BrickPort() const { return brickPort_; }
  // The versions that the brick on BrickPort() told when it was last asked them.
  const std::optional<BrickVersions>& BrickVersionsTold() const { return versions_; }
  // Where the host's links tell what crosses them.
  LinkLog& Log() { return log_; }
  const LinkLog& Log() const { return log_; }

  int ComPortNo() const { return comPortNo_; }
  // What the replies to a run of messages carry: a status byte (downloads), or nothing.
  enum class Replies { WithStatus, Plain };
  // The byte code last sent successfully for a definition of a slot; nullptr when none.
  const ByteCode* SentCode(int slot, DefinitionKind kind, int number) const;

 private:
  struct SentDefinition {
    ByteCode code;
    std::bitset<kVariables> reserved;  // named variables and scratch variables
    bool confirmed = true;             // false while on its way: reserved, but not yet in the brick
    int ticket = 0;
  };
  using DefinitionKey = std::pair<DefinitionKind, int>;
  // A definition handed to the link, and what the slot held for it before.
  struct Pending {
    int slot;
    DefinitionKey key;
    int ticket;
    std::optional<SentDefinition> previous;
  };

  std::int16_t Immediate(const OperationInfo& info, const std::vector<BrickArgument>& arguments);
  std::int16_t Open(DefinitionKind kind, const std::vector<BrickArgument>& arguments,
                    const OperationInfo& info);
  std::int16_t Close();
  std::int16_t Direct(const OperationInfo& info, const std::vector<BrickArgument>& arguments);
  std::int16_t SelectProgram(std::int16_t slot);
  // A question to the brick, asked where the link's messages go out: the reply's bytes after its
  // opcode, nullopt when it did not answer.
  std::optional<Message> Ask(Message message);
  std::optional<int> Battery();
  Pending Reserve(const Definition& definition, const CompiledDefinition& compiled);
  void QueueTransfer(const std::vector<Message>& messages, const Pending& pending);
  std::int16_t Transfer(MessageChannel& channel, const std::vector<Message>& messages,
                        const std::stop_token& stop, Replies replies, bool tallied);
  void CountMessagesDone(int messages, int retries);
  void SettleReservation(const Pending& pending, bool sent);
  std::int16_t Exchange(Message message);
  MessageChannel::Reply Send(MessageChannel& channel, Message message);
  // Whether the open link's messages go out on the link thread.
  bool Threaded() const;
  // Runs work where the open link's messages go out, after everything handed over before.
  void RunAndWait(const std::function<void()>& work);
  void CountMessagesQueued(int messages);
  // Queues messages that act at once; the first that gets no answer ends them.
  void Queue(const std::vector<Message>& messages);
  std::vector<int> FreeScratch(const Definition& definition) const;
  void ReportDownload(std::int16_t errorCode, std::int16_t downloadNo);
  void PostWhileAlive(std::function<void()> work);

  HostLoop& loop_;
  LinkOpener opener_;
  KeptVariables kept_;
  BrickEvents* events_ = nullptr;
  LinkLog log_;
  int comPortNo_ = 1;
  int brickPort_ = 0;
  std::optional<BrickVersions> versions_;
  int tickets_ = 0;
  int waiting_ = 0;  // of the host's thread, in RunAndWait
  // On the side where messages go out: messages in a row without any reply, and whether that
  // made the brick count as gone.
  int unansweredInARow_ = 0;
  bool brickGone_ = false;
  std::map<int, std::unique_ptr<MessageChannel>> channels_;  // by port, kept for the toggle rule
  MessageChannel* channel_ = nullptr;                        // the open link
  int slot_ = 0;
  std::optional<Definition> open_;
  std::array<std::map<DefinitionKey, SentDefinition>, kProgramSlots> sent_;
  mutable std::mutex progressMutex_;
  TransferProgress progress_;
  std::chrono::steady_clock::time_point started_{};
  // Expires with the control, before the link thread ends: what that thread posts is dropped.
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
  // Last: its thread ends before anything it uses goes.
  std::unique_ptr<LinkThread> thread_;
};

}  // namespace zevo
