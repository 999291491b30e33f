// Collecting definitions, compiling and sending them, and the direct messages.
#include "brick/CompilingControl.h"

#include <algorithm>

#include "brick/ControlRefusal.h"
#include "brick/OperationEncoder.h"
#include "host/ActionError.h"

namespace zevo {
namespace {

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

std::int16_t Truth(bool value) {
  return value ? 1 : 0;
}

}  // namespace

CompilingControl::CompilingControl(HostLoop& loop, LinkOpener opener, KeptVariables kept)
    : loop_(loop), opener_(std::move(opener)), kept_(std::move(kept)) {}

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
  return found == sent.end() ? nullptr : &found->second.code;
}

std::int16_t CompilingControl::Immediate(const OperationInfo& info,
                                         const std::vector<BrickArgument>& arguments) {
  switch (info.dispId) {
    case DispId::BeginTask:
      return Open(DefinitionKind::Task, arguments, info);
    case DispId::BeginSubroutine:
      return Open(DefinitionKind::Subroutine, arguments, info);
    case DispId::OpenLink: {
      Link* link = opener_(comPortNo_);
      channel_ = nullptr;
      if (link == nullptr) return 0;
      auto& channel = channels_[comPortNo_];
      if (!channel) channel = std::make_unique<MessageChannel>(*link);
      channel_ = channel.get();
      return 1;
    }
    case DispId::BrickAlive:
      return Exchange({static_cast<std::uint8_t>(MessageCode::Alive)});
    case DispId::LinkQuery: {
      const std::optional<int> millivolts = Battery();
      return Truth(!millivolts || *millivolts < kBatteryWarningMillivolts);
    }
    case DispId::LinkConfirm: {
      const std::optional<int> millivolts = Battery();
      return Truth(millivolts && *millivolts >= kBatteryTransferMillivolts);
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
    CheckedNumber(kind == DefinitionKind::Task ? "task" : "subroutine", number, 0, highest);
  } catch (const OperandProblem& problem) {
    throw ActionError(Immediately(info.name, problem.text));
  }
  open_ = Definition{kind, number, {}};
  return 1;
}

std::int16_t CompilingControl::Close() {
  const Definition definition = *std::exchange(open_, std::nullopt);
  const CompiledDefinition compiled = CompileDefinition(definition, FreeScratch(definition));
  const std::int16_t errorCode = Transfer(definition, compiled.code);
  if (errorCode == 0) {
    SentDefinition& sent =
        sent_[static_cast<std::size_t>(slot_)][{definition.kind, definition.number}];
    sent.code = compiled.code;
    sent.reserved = NamedVariables(definition);
    for (int variable : compiled.scratchVariables)
      sent.reserved.set(static_cast<std::size_t>(variable));
  }
  ReportDownload(errorCode, static_cast<std::int16_t>(definition.number));
  return 0;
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

std::int16_t CompilingControl::Transfer(const Definition& definition, const ByteCode& code) {
  if (channel_ == nullptr) return kDownloadNoLink;
  std::vector<Message> messages{
      StartDownloadMessage(definition.kind, definition.number, code.size())};
  const std::vector<Message> blocks = DownloadBlockMessages(code);
  messages.insert(messages.end(), blocks.begin(), blocks.end());
  for (const Message& message : messages) {
    const MessageChannel::Reply reply = Send(message);
    if (reply.outcome == MessageChannel::Outcome::NoTower) return kDownloadNoTower;
    if (reply.outcome == MessageChannel::Outcome::NoReply) return kDownloadNoReply;
    if (reply.outcome == MessageChannel::Outcome::BadReply || reply.payload.empty()) {
      return kDownloadBadReply;
    }
    if (reply.payload[0] != kStatusDone) return reply.payload[0];
  }
  return 0;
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
  bool answered = true;
  for (const Instruction& instruction : instructions) {
    Message message;
    Encode(instruction, message);
    answered = Exchange(message) != 0 && answered;
  }
  return Truth(answered);
}

std::int16_t CompilingControl::SelectProgram(std::int16_t slot) {
  try {
    CheckedNumber("program slot", slot, 0, kProgramSlots - 1);
  } catch (const OperandProblem& problem) {
    throw ActionError(Immediately("SelectProgram", problem.text));
  }
  const std::int16_t answered = Exchange(
      {static_cast<std::uint8_t>(MessageCode::SelectProgram), static_cast<std::uint8_t>(slot)});
  if (answered != 0) slot_ = slot;
  return answered;
}

std::optional<int> CompilingControl::Battery() {
  if (channel_ == nullptr) return std::nullopt;
  const MessageChannel::Reply reply = Send({static_cast<std::uint8_t>(MessageCode::Battery)});
  if (reply.outcome != MessageChannel::Outcome::Answered || reply.payload.size() < 2) {
    return std::nullopt;
  }
  return reply.payload[0] | (reply.payload[1] << 8);
}

std::int16_t CompilingControl::Exchange(Message message) {
  if (channel_ == nullptr) return 0;
  return Truth(Send(std::move(message)).outcome == MessageChannel::Outcome::Answered);
}

// A message that had to be sent again is told as RetransmitInfo with the number of resends.
MessageChannel::Reply CompilingControl::Send(Message message) {
  MessageChannel::Reply reply = channel_->Send(std::move(message));
  if (reply.retries > 0) {
    const auto retries = static_cast<std::int16_t>(reply.retries);
    loop_.Post([this, retries] {
      if (events_ != nullptr) events_->OnRetransmitInfo(retries);
    });
  }
  return reply;
}

void CompilingControl::ReportDownload(std::int16_t errorCode, std::int16_t downloadNo) {
  loop_.Post([this, errorCode, downloadNo] {
    if (events_ != nullptr) events_->OnDownloadDone(errorCode, downloadNo);
  });
}

}  // namespace zevo
