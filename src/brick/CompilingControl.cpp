// SPDX-License-Identifier: GPL-3.0-or-later
// Collecting definitions, compiling and sending them, and the direct messages.
#include "brick/CompilingControl.h"

#include <algorithm>

#include "brick/ControlRefusal.h"
#include "brick/ControlRefusalTexts.h"
#include "brick/OperationEncoder.h"
#include "brick/WireMessage.h"
#include "host/ActionError.h"

namespace zevo {
namespace {

namespace t = refusal_texts;

std::int16_t ErrorCode(const MessageChannel::Reply& reply, CompilingControl::Replies replies) {
  if (reply.outcome == MessageChannel::Outcome::NoTower) return kDownloadNoTower;
  if (reply.outcome == MessageChannel::Outcome::NoReply) return kDownloadNoReply;
  if (reply.outcome == MessageChannel::Outcome::BadReply) return kDownloadBadReply;
  if (reply.outcome == MessageChannel::Outcome::DeviceGone) return kDownloadDeviceGone;
  if (replies == CompilingControl::Replies::Plain) return 0;
  if (reply.payload.empty()) return kDownloadBadReply;
  return reply.payload[0] == kStatusDone ? 0 : reply.payload[0];
}

bool ArgumentsMatch(const OperationInfo& info, const std::vector<BrickArgument>& arguments) {
  if (static_cast<int>(arguments.size()) != info.argumentCount) return false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const bool isList = std::holds_alternative<std::string>(arguments[i]);
    if (isList != (info.argumentKinds[i] == ArgumentKind::MotorList)) return false;
  }
  return true;
}

bool IsDefinitionEnd(DispId dispId) {
  return dispId == DispId::EndTask || dispId == DispId::EndSubroutine;
}

// A call's 16-bit result: 1 for true, 0 for false.
std::int16_t AsResult(bool value) {
  return value ? 1 : 0;
}

}  // namespace

CompilingControl::CompilingControl(HostLoop& loop, LinkOpener opener, KeptVariables kept,
                                   LinkThreading threading)
    : loop_(loop), opener_(std::move(opener)), kept_(std::move(kept)) {
  if (threading == LinkThreading::ForWireLinks) thread_ = std::make_unique<LinkThread>();
}

// A transfer on its way when the window closes ends at once: its try is interrupted, and what
// was queued after it is dropped.
CompilingControl::~CompilingControl() {
  CancelTransfers();
}

// An outcome that reaches the host's loop after the control has gone is dropped.
void CompilingControl::PostWhileAlive(std::function<void()> work) {
  loop_.Post([alive = std::weak_ptr<int>(lifetime_), work = std::move(work)] {
    if (!alive.expired()) work();
  });
}

bool CompilingControl::Busy() const {
  return thread_ && thread_->Busy();
}

TransferProgress CompilingControl::Progress() const {
  const std::lock_guard lock(progressMutex_);
  TransferProgress progress = progress_;
  progress.busy = Busy();
  if (progress.messagesTotal > 0) progress.elapsed = std::chrono::steady_clock::now() - started_;
  return progress;
}

// The transfer on its way goes out over the open link: no port opens while one runs.
void CompilingControl::CancelTransfers() {
  if (!thread_) return;
  {
    // A cancel while only a probe or a question is on its way (they are not counted) ends no
    // transfer.
    const std::lock_guard lock(progressMutex_);
    if (thread_->Busy() && progress_.messagesDone < progress_.messagesTotal) {
      progress_.cancelled = true;
    }
  }
  thread_->Cancel();
  if (channel_ != nullptr && thread_->Busy()) channel_->Interrupt();
}

void CompilingControl::ForgetLink(int port) {
  const auto found = channels_.find(port);
  if (found == channels_.end()) return;
  if (channel_ == found->second.get()) channel_ = nullptr;
  channels_.erase(found);
}

bool CompilingControl::Threaded() const {
  return thread_ && channel_ != nullptr && channel_->OnWire();
}

// The host's loop goes on handling its events while it waits on the wire, so that its window
// answers and Cancel transfer can end the wait. Whatever that loop starts meanwhile finds the
// control Busy(): no port is rebound and no second transfer starts.
void CompilingControl::RunAndWait(const std::function<void()>& work) {
  if (!Threaded()) return work();
  ++waiting_;
  struct Waited {
    int& count;
    ~Waited() { --count; }
  } waited{waiting_};
  thread_->RunAndWait(work, [this] { loop_.ProcessPendingMessages(); });
}

// Messages queued once every message counted has gone start a new count (the probes are not
// counted: they are waited for).
void CompilingControl::CountMessagesQueued(int messages) {
  const std::lock_guard lock(progressMutex_);
  if (progress_.messagesDone >= progress_.messagesTotal) {
    progress_ = TransferProgress{};
    started_ = std::chrono::steady_clock::now();
  }
  progress_.messagesTotal += messages;
  progress_.port = comPortNo_;
}

std::int16_t CompilingControl::Invoke(DispId dispId, const std::vector<BrickArgument>& arguments) {
  const std::optional<OperationInfo> info = FindOperation(static_cast<int>(dispId));
  if (!info) throw ActionError(UnknownOperation(static_cast<int>(dispId)));
  if (!ArgumentsMatch(*info, arguments)) throw ActionError(WrongArguments(info->name));
  if (!open_) return Immediate(*info, arguments);
  if (dispId == DispId::BeginTask || dispId == DispId::BeginSubroutine) {
    const Definition dropped = *std::exchange(open_, std::nullopt);
    throw ActionError(DefinitionStillOpen(info->name, dropped.kind, dropped.number));
  }
  if (IsDefinitionEnd(dispId)) {
    const DefinitionKind closes =
        dispId == DispId::EndTask ? DefinitionKind::Task : DefinitionKind::Subroutine;
    if (closes == open_->kind) return Close();
    const Definition dropped = *std::exchange(open_, std::nullopt);
    throw ActionError(DefinitionStillOpen(info->name, dropped.kind, dropped.number));
  }
  open_->operations.push_back({dispId, arguments});
  return 1;
}

void CompilingControl::SetProperty(PropertyId property, std::int16_t value) {
  // LinkType and BrickKind name the kind of link and brick; this control has one kind of each.
  if (property == PropertyId::ComPortNo) comPortNo_ = value;
}

const ByteCode* CompilingControl::SentCode(int slot, DefinitionKind kind, int number) const {
  if (slot < 0 || slot >= kProgramSlots) return nullptr;
  const auto& sent = sent_[static_cast<std::size_t>(slot)];
  const auto found = sent.find({kind, number});
  return found == sent.end() || !found->second.confirmed ? nullptr : &found->second.code;
}

std::int16_t CompilingControl::Immediate(const OperationInfo& info,
                                         const std::vector<BrickArgument>& arguments) {
  switch (info.dispId) {
    case DispId::BeginTask:
      return Open(DefinitionKind::Task, arguments, info);
    case DispId::BeginSubroutine:
      return Open(DefinitionKind::Subroutine, arguments, info);
    case DispId::OpenLink: {
      const OpenedLink opened = opener_(comPortNo_);
      channel_ = nullptr;
      if (opened.link == nullptr) return 0;
      auto& channel = channels_[comPortNo_];
      // A port bound anew, or its device opened afresh, leads to a channel of its own.
      if (!channel || !channel->Over(opened)) channel = std::make_unique<MessageChannel>(opened);
      channel_ = channel.get();
      return 1;
    }
    case DispId::BrickAlive: {
      // Looking for the brick is the one way back from a brick gone.
      RunAndWait([this] {
        brickGone_ = false;
        unansweredInARow_ = 0;
      });
      const std::int16_t answered = Exchange(BareMessage(MessageCode::Alive));
      if (answered != 0) brickPort_ = comPortNo_;
      if (answered == 0 && brickPort_ == comPortNo_) {
        brickPort_ = 0;
        versions_.reset();
      }
      return answered;
    }
    case DispId::LinkQuery: {
      const std::optional<int> millivolts = Battery();
      return AsResult(!millivolts || *millivolts < kBatteryWarningMillivolts);
    }
    case DispId::LinkConfirm: {
      const std::optional<int> millivolts = Battery();
      return AsResult(millivolts && *millivolts >= kBatteryTransferMillivolts);
    }
    case DispId::SelectProgram:
      return SelectProgram(std::get<std::int16_t>(arguments[0]));
    default:
      if (IsDefinitionEnd(info.dispId)) throw ActionError(NoDefinitionOpen(info.name));
      return Direct(info, arguments);
  }
}

std::int16_t CompilingControl::Open(DefinitionKind kind,
                                    const std::vector<BrickArgument>& arguments,
                                    const OperationInfo& info) {
  const int number = std::get<std::int16_t>(arguments[0]);
  const int highest = (kind == DefinitionKind::Task ? kTasks : kSubroutines) - 1;
  try {
    CheckedNumber(kind == DefinitionKind::Task ? t::kTask : t::kSubroutine, number, 0, highest);
  } catch (const OperandProblem& problem) {
    throw ActionError(Immediately(info.name, problem.text));
  }
  open_ = Definition{kind, number, {}};
  return 1;
}

std::int16_t CompilingControl::Close() {
  const Definition definition = *std::exchange(open_, std::nullopt);
  const CompiledDefinition compiled = CompileDefinition(definition, FreeScratch(definition));
  const Pending pending = Reserve(definition, compiled);
  const auto downloadNo = static_cast<std::int16_t>(definition.number);
  if (channel_ == nullptr) {
    SettleReservation(pending, false);
    ReportDownload(kDownloadNoLink, downloadNo);
    return 0;
  }
  std::vector<Message> messages{
      StartDownloadMessage(definition.kind, definition.number, compiled.code.size())};
  const std::vector<Message> blocks = DownloadBlockMessages(compiled.code);
  messages.insert(messages.end(), blocks.begin(), blocks.end());
  if (Threaded()) {
    QueueTransfer(messages, pending);
    return 0;
  }
  const std::int16_t errorCode = Transfer(*channel_, messages, {}, Replies::WithStatus, false);
  SettleReservation(pending, errorCode == 0);
  ReportDownload(errorCode, downloadNo);
  return 0;
}

// The definition's variables are reserved as soon as it is handed to the link, since the
// definitions compiled after it may go out while it is on its way; they stay reserved when it
// arrives, and the slot's earlier record returns when it does not.
CompilingControl::Pending CompilingControl::Reserve(const Definition& definition,
                                                    const CompiledDefinition& compiled) {
  auto& slotSent = sent_[static_cast<std::size_t>(slot_)];
  const DefinitionKey key{definition.kind, definition.number};
  const auto earlier = slotSent.find(key);
  Pending pending{slot_, key, ++tickets_,
                  earlier == slotSent.end() ? std::nullopt : std::optional(earlier->second)};
  SentDefinition& sent = slotSent[key];
  sent = SentDefinition{compiled.code, NamedVariables(definition), false, pending.ticket};
  for (int variable : compiled.scratchVariables)
    sent.reserved.set(static_cast<std::size_t>(variable));
  return pending;
}

// The outcome comes back through the host's loop, where the reservation is settled and the
// event raised, in the order the definitions were handed over.
void CompilingControl::QueueTransfer(const std::vector<Message>& messages, const Pending& pending) {
  CountMessagesQueued(static_cast<int>(messages.size()));
  MessageChannel& channel = *channel_;
  thread_->Queue({[this, &channel, messages, pending](std::stop_token stop) {
                    {
                      const std::lock_guard lock(progressMutex_);
                      progress_.kind = pending.key.first;
                      progress_.number = pending.key.second;
                    }
                    const std::int16_t errorCode =
                        Transfer(channel, messages, stop, Replies::WithStatus, true);
                    PostWhileAlive([this, pending, errorCode] {
                      SettleReservation(pending, errorCode == 0);
                      const auto downloadNo = static_cast<std::int16_t>(pending.key.second);
                      if (events_ != nullptr) events_->OnDownloadDone(errorCode, downloadNo);
                    });
                  },
                  [this, pending, count = static_cast<int>(messages.size())] {
                    CountMessagesDone(count, 0);
                    SettleReservation(pending, false);
                  }});
}

void CompilingControl::SettleReservation(const Pending& pending, bool sent) {
  auto& slotSent = sent_[static_cast<std::size_t>(pending.slot)];
  const auto entry = slotSent.find(pending.key);
  // A later transfer of the same definition has taken its place.
  if (entry == slotSent.end() || entry->second.ticket != pending.ticket) return;
  if (sent) {
    entry->second.confirmed = true;
  } else if (pending.previous) {
    entry->second = *pending.previous;
  } else {
    slotSent.erase(entry);
  }
}

// Variables from 31 downward that neither this definition names, nor another definition of the
// slot names or uses as scratch, nor a program the brick may keep uses: every task of a slot may
// run beside every other, and a subroutine runs inside any of them.
std::vector<int> CompilingControl::FreeScratch(const Definition& definition) const {
  std::bitset<kVariables> taken =
      NamedVariables(definition) | kept_.Beside(definition.kind, definition.number);
  for (const auto& [key, sent] : sent_[static_cast<std::size_t>(slot_)]) {
    if (key != DefinitionKey{definition.kind, definition.number}) taken |= sent.reserved;
  }
  std::vector<int> free;
  for (int variable = kVariables - 1; variable >= 0; --variable) {
    if (!taken.test(static_cast<std::size_t>(variable))) free.push_back(variable);
  }
  return free;
}

// Stops at the first message that fails; a stop asked for ends it before its next message. The
// replies to download messages carry a status, those to messages that act at once nothing. On
// the link thread (tallied), every message counts as done once answered or given up.
std::int16_t CompilingControl::Transfer(MessageChannel& channel,
                                        const std::vector<Message>& messages,
                                        const std::stop_token& stop, Replies replies,
                                        bool tallied) {
  std::int16_t errorCode = 0;
  std::size_t gone = 0;
  for (; gone < messages.size() && errorCode == 0; ++gone) {
    if (stop.stop_requested()) {
      errorCode = kDownloadCancelled;
      break;
    }
    const MessageChannel::Reply reply = Send(channel, messages[gone]);
    if (tallied) CountMessagesDone(1, reply.retries);
    errorCode = brickGone_ ? kDownloadBrickGone : ErrorCode(reply, replies);
    // A message given up because of the stop is the stop's doing, not the brick's.
    if (errorCode != 0 && stop.stop_requested()) errorCode = kDownloadCancelled;
  }
  if (tallied) CountMessagesDone(static_cast<int>(messages.size() - gone), 0);
  return errorCode;
}

void CompilingControl::CountMessagesDone(int messages, int retries) {
  const std::lock_guard lock(progressMutex_);
  progress_.messagesDone += messages;
  progress_.retries += retries;
}

std::int16_t CompilingControl::Direct(const OperationInfo& info,
                                      const std::vector<BrickArgument>& arguments) {
  std::vector<Instruction> instructions;
  try {
    const auto noScratch = [](int source) -> int {
      throw OperandProblem{SourceNeedsScratch(source)};
    };
    instructions = EncodeOperation({info.dispId, arguments}, noScratch);
  } catch (const OperandProblem& problem) {
    throw ActionError(Immediately(info.name, problem.text));
  }
  const bool direct = !instructions.empty() && std::all_of(instructions.begin(), instructions.end(),
                                                           [](const Instruction& i) {
                                                             return IsDirectInstruction(i.opcode);
                                                           });
  if (!direct) throw ActionError(OnlyInsideDefinition(info.name));
  std::vector<Message> messages;
  for (const Instruction& instruction : instructions) {
    Encode(instruction, messages.emplace_back());
  }
  if (Threaded()) {
    // No caller reads the result of an operation that acts at once: true means handed over.
    Queue(messages);
    return 1;
  }
  bool answered = true;
  for (Message& message : messages) answered = Exchange(std::move(message)) != 0 && answered;
  return AsResult(answered);
}

void CompilingControl::Queue(const std::vector<Message>& messages) {
  CountMessagesQueued(static_cast<int>(messages.size()));
  MessageChannel& channel = *channel_;
  thread_->Queue(
      {[this, &channel, messages](std::stop_token stop) {
         {
           const std::lock_guard lock(progressMutex_);
           progress_.kind.reset();
         }
         Transfer(channel, messages, stop, Replies::Plain, true);
       },
       [this, count = static_cast<int>(messages.size())] { CountMessagesDone(count, 0); }});
}

std::int16_t CompilingControl::SelectProgram(std::int16_t slot) {
  try {
    CheckedNumber(t::kProgramSlot, slot, 0, kProgramSlots - 1);
  } catch (const OperandProblem& problem) {
    throw ActionError(Immediately("SelectProgram", problem.text));
  }
  const Message message = SelectProgramMessage(slot);
  if (Threaded()) {
    // The definitions that follow go to this slot, on the link thread after this message.
    slot_ = slot;
    Queue({message});
    return 1;
  }
  const std::int16_t answered = Exchange(message);
  if (answered != 0) slot_ = slot;
  return answered;
}

std::optional<Message> CompilingControl::Ask(Message message) {
  if (channel_ == nullptr) return std::nullopt;
  MessageChannel& channel = *channel_;
  MessageChannel::Reply reply;
  RunAndWait([&] { reply = Send(channel, std::move(message)); });
  if (reply.outcome != MessageChannel::Outcome::Answered) return std::nullopt;
  return reply.payload;
}

std::optional<int> CompilingControl::Battery() {
  const std::optional<Message> payload = Ask(BareMessage(MessageCode::Battery));
  if (!payload || payload->size() < 2) return std::nullopt;
  return (*payload)[0] | ((*payload)[1] << 8);
}

std::optional<BrickVersions> CompilingControl::Versions() {
  const std::optional<Message> payload = Ask(VersionsMessage());
  versions_ = payload ? BrickVersions::FromPayload(*payload) : std::nullopt;
  return versions_;
}

std::optional<MemoryMap> CompilingControl::ReadMemoryMap() {
  const std::optional<Message> payload = Ask(BareMessage(MessageCode::MemoryMap));
  return payload ? MemoryMap::FromPayload(*payload) : std::nullopt;
}

// The answer is awaited where the link's messages go out.
std::int16_t CompilingControl::Exchange(Message message) {
  if (channel_ == nullptr) return 0;
  MessageChannel& channel = *channel_;
  bool answered = false;
  RunAndWait([&] {
    answered = Send(channel, std::move(message)).outcome == MessageChannel::Outcome::Answered;
  });
  return AsResult(answered);
}

// A message that had to be sent again is told as RetransmitInfo with the number of resends.
// Once the brick has gone, nothing goes out until it is looked for again.
MessageChannel::Reply CompilingControl::Send(MessageChannel& channel, Message message) {
  if (brickGone_) return {MessageChannel::Outcome::NoReply, {}, 0};
  MessageChannel::Reply reply = channel.Send(std::move(message));
  log_.MessageDone();
  const bool unanswered = reply.outcome == MessageChannel::Outcome::NoReply ||
                          reply.outcome == MessageChannel::Outcome::NoTower;
  unansweredInARow_ = unanswered ? unansweredInARow_ + 1 : 0;
  brickGone_ = brickGone_ || unansweredInARow_ >= 2;
  if (reply.retries > 0) {
    const auto retries = static_cast<std::int16_t>(reply.retries);
    PostWhileAlive([this, retries] {
      if (events_ != nullptr) events_->OnRetransmitInfo(retries);
    });
  }
  return reply;
}

void CompilingControl::ReportDownload(std::int16_t errorCode, std::int16_t downloadNo) {
  PostWhileAlive([this, errorCode, downloadNo] {
    if (events_ != nullptr) events_->OnDownloadDone(errorCode, downloadNo);
  });
}

}  // namespace zevo
