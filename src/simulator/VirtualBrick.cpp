// SPDX-License-Identifier: GPL-3.0-or-later
// The firmware: messages, the scheduler that lets tasks take turns one instruction at a time, and
// the meaning of each instruction.
#include "simulator/VirtualBrick.h"

#include <algorithm>

namespace zevo {
namespace {

using std::chrono::milliseconds;

// Durations of the system sounds 0 to 5: click, double beep, sweep down, sweep up, low buzz,
// fast sweep up.
constexpr std::array<milliseconds, 6> kSoundDurations{milliseconds{100}, milliseconds{300},
                                                      milliseconds{500}, milliseconds{500},
                                                      milliseconds{700}, milliseconds{300}};

// A raw reading below this is a closed switch, a true boolean.
constexpr int kBooleanThreshold = 460;

// Keeps the low 16 bits, as the brick's variables do: 40000 becomes -25536, and 32768 becomes
// -32768.
std::int16_t Wrapped(long value) {
  return static_cast<std::int16_t>(value);
}

// Low byte first: the bytes 0x2C 0x01 give 300. Nothing is checked here, so the message must hold
// a byte at at + 1.
int Word(const Message& message, std::size_t at) {
  return message[at] | (message[at + 1] << 8);
}

Message ReplyWith(const Message& request, std::initializer_list<std::uint8_t> payload) {
  Message reply;
  reply.reserve(1 + payload.size());
  reply.push_back(ReplyOpcode(request[0]));
  for (std::uint8_t byte : payload) reply.push_back(byte);
  return reply;
}

// Built in place: the optimised build takes an insert after a one-byte vector for a write out of
// bounds and fails on its warning.
Message ReplyWithPayload(const Message& request, const std::vector<std::uint8_t>& payload) {
  Message reply(1 + payload.size());
  reply[0] = ReplyOpcode(request[0]);
  std::copy(payload.begin(), payload.end(), reply.begin() + 1);
  return reply;
}

// The low byte goes first, the order in which Word reads. A negative value travels as two's
// complement, so -2 is sent as 0xFE 0xFF.
Message ReplyWithWord(const Message& request, int value) {
  const auto word = static_cast<std::uint16_t>(value);
  return ReplyWith(request,
                   {static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>(word >> 8)});
}

}  // namespace

// The plant is kept by reference and must outlive the brick. The generator starts from the
// description's seed, so equal seeds give equal random sequences.
VirtualBrick::VirtualBrick(BrickPlant& plant, BrickDescription description)
    : plant_(plant), description_(description), random_(description.randomSeed) {}

// A task that is waiting still counts as running; only its end clears the flag.
bool VirtualBrick::AnyTaskRunning() const {
  return std::any_of(tasks_.begin(), tasks_.end(),
                     [](const TaskState& task) { return task.running; });
}

// Messages -------------------------------------------------------------------------------------

std::optional<Message> VirtualBrick::Receive(const Message& request) {
  // Everything below reads the opcode in request[0], so an empty message has to leave here. It
  // does not replace the remembered message.
  if (request.empty()) return std::nullopt;
  // An exact repeat of the message before is taken for a resend of one already carried out;
  // a download's start and blocks are told apart by their numbers instead.
  const MessageInfo* info = FindMessage(request[0]);
  // Only the opcode byte is compared, not the operands. To have the same kind of message carried
  // out twice in a row, the sender must vary that byte, and Answer maps the variants to one code
  // with BaseOpcode. Numbered messages are never taken for repeats here and go to Answer again.
  const bool repeat = lastMessage_ == request[0] && (info == nullptr || !info->numbered);
  // If the first message got no reply, lastReply_ is empty and its repeat gets none either,
  // whichever way the brick is described.
  if (repeat) return description_.repeats == RepeatAnswer::FirstReply ? lastReply_ : std::nullopt;
  lastMessage_ = request[0];
  lastReply_ = Answer(request);
  return lastReply_;
}

// A message cut short or longer than its kind gets no reply.
std::optional<Message> VirtualBrick::Answer(const Message& request) {
  // The cases below index into the request without further checks and rely on this length test.
  if (request.size() != RequestLength(request)) return std::nullopt;
  const std::uint8_t opcode = BaseOpcode(request[0]);
  // Without firmware the ROM alone answers.
  const MessageInfo* info = FindMessage(opcode);
  if (!description_.versions.HasFirmware() && (info == nullptr || !info->withoutFirmware)) {
    return std::nullopt;
  }
  switch (static_cast<MessageCode>(opcode)) {
    case MessageCode::Alive:
      return ReplyWith(request, {});
    case MessageCode::Versions:
      // The four-iterator form compares the lengths as well as the bytes, so the key must match
      // exactly.
      if (!std::equal(request.begin() + 1, request.end(), std::begin(kVersionsKey),
                      std::end(kVersionsKey))) {
        return std::nullopt;
      }
      return ReplyWithPayload(request, description_.versions.Payload());
    case MessageCode::MemoryMap:
      return ReplyWithPayload(
          request, memory_.Map(settings_.datalogSize, settings_.datalog.size()).Payload());
    case MessageCode::Battery:
      return ReplyWithWord(request, description_.batteryMillivolts);
    case MessageCode::SelectProgram:
      if (request[1] >= kProgramSlots) return RefuseMessage(request);
      slot_ = request[1];
      return ReplyWith(request, {});
    case MessageCode::DeleteTasks:
    case MessageCode::DeleteSubroutines:
      // Tasks of every slot end and the motors go off, although only definitions of the selected
      // slot are deleted.
      EndAllTasks();
      memory_.DeleteAll(slot_, opcode == static_cast<std::uint8_t>(MessageCode::DeleteTasks)
                                   ? DefinitionKind::Task
                                   : DefinitionKind::Subroutine);
      return ReplyWith(request, {});
    case MessageCode::StartTaskDownload:
    case MessageCode::StartSubroutineDownload:
      return ReplyWith(request, {Download(request)});
    case MessageCode::DownloadBlock:
      return ReplyWith(request, {DownloadBlock(request)});
    case MessageCode::ReadValue:
      // ReadValue would turn an unfit argument into 0; checking first makes it a recorded refusal
      // without a reply instead.
      if (!FitsSource(request[1], request[2])) return RefuseMessage(request);
      return ReplyWithWord(request, ReadValue(request[1], request[2]));
    default:
      // The order matters: RunDirect carries the instruction out, so it may only be reached for
      // opcodes allowed in a message.
      if (!IsDirectInstruction(static_cast<Opcode>(opcode)) || !RunDirect(request))
        return std::nullopt;
      return ReplyWith(request, {});
  }
}

// A download replaces code that tasks may be running, so it ends them first.
std::uint8_t VirtualBrick::Download(const Message& request) {
  EndAllTasks();
  const DefinitionKind kind =
      BaseOpcode(request[0]) == static_cast<std::uint8_t>(MessageCode::StartTaskDownload)
          ? DefinitionKind::Task
          : DefinitionKind::Subroutine;
  // Byte 1 is passed over; the two words stand at bytes 2-3 and 4-5. The code goes to the selected
  // slot, and the memory's result byte becomes the reply.
  return memory_.StartDownload(slot_, kind, Word(request, 2), Word(request, 4));
}

std::uint8_t VirtualBrick::DownloadBlock(const Message& request) {
  // Five bytes stand before the data and one after it, so a message of 26 bytes carries 20. The
  // subtraction is unsigned and needs a message of at least six bytes. Bytes 3 and 4 are not read
  // here, and the span only borrows from request.
  const std::span<const std::uint8_t> data(request.data() + 5, request.size() - 6);
  return memory_.Block(Word(request, 1), data, request.back());
}

bool VirtualBrick::RunDirect(const Message& request) {
  Message code = request;
  // With the base opcode in front, the message reads like byte code at address 0, and the decoder
  // for tasks serves here too.
  code[0] = BaseOpcode(request[0]);
  const std::optional<Instruction> instruction = Decode(code, 0);
  if (!instruction) return false;
  if (!OperandsInRange(*instruction)) {
    RefuseMessage(request);
    return false;
  }
  plant_.AdvanceTo(now_);
  // There is no task behind a message: a wait or a subroutine call then does nothing, and a
  // stop-all is recorded as coming from -1. Jumps, tests and loop counters dereference the task,
  // so they must not get this far.
  Execute(*instruction, 0, nullptr);
  return true;
}

// Running ---------------------------------------------------------------------------------------

void VirtualBrick::Run() {
  // Other running tasks are left alone, and nothing happens when the selected slot has no task 0.
  StartTask(0);
}

// What is not reset here carries over, including the settings, the state of the random generator
// and the count of instructions run.
void VirtualBrick::PowerOn() {
  now_ = SimTime{0};
  horizon_ = SimTime{0};
  // Forgetting the last message means the first one after power-on is carried out even if it has
  // the same opcode.
  lastMessage_.reset();
  lastReply_.reset();
  tasks_ = {};
  sensors_ = {};
  motors_ = {};
  sounds_.clear();
  stopAlls_.clear();
  cannotRuns_.clear();
  // Simulated time starts at zero again, so the start times of the timers and the clock must go
  // back with it; old ones would lie in the future.
  timerStart_ = {};
  clockMinutes_ = 0;
  clockSetAt_ = SimTime{0};
  nextTask_ = 0;
}

// The horizon adds up over calls, so an instruction that overshoots it is paid for by the next
// budget. With 300 units an instruction and budgets of 1000, a busy task runs four instructions
// and stops at 1200; the next call ends at 2000 and has only 800 left to fill.
void VirtualBrick::Advance(SimTime budget) {
  horizon_ += budget;
  while (now_ < horizon_) {
    const int task = PickTask();
    if (task >= 0) {
      // A step either moves now_ on by the instruction time or ends the task without using time.
      Step(task);
      continue;
    }
    // No task is ready, so time jumps straight to the earliest wake-up, or to the horizon if that
    // comes first or nothing runs.
    SimTime wake = horizon_;
    for (const TaskState& t : tasks_) {
      if (t.running) wake = std::min(wake, t.wakeAt);
    }
    now_ = std::max(now_, wake);
  }
  plant_.AdvanceTo(now_);
}

// The search starts behind the task picked last, so a busy task cannot keep the others from their
// turn. With tasks 1 and 3 ready and nextTask_ at 3, task 3 is picked, then task 1. Returns -1
// when no running task is due.
int VirtualBrick::PickTask() {
  for (int k = 0; k < kTasks; ++k) {
    const int i = (nextTask_ + k) % kTasks;
    const TaskState& task = tasks_[static_cast<std::size_t>(i)];
    if (task.running && task.wakeAt <= now_) {
      nextTask_ = (i + 1) % kTasks;
      return i;
    }
  }
  return -1;
}

// The slot is the one the task was started in, so selecting another program does not change the
// code under a running task.
const ByteCode* VirtualBrick::CodeOf(const TaskState& task) const {
  if (task.subroutine >= 0) {
    return memory_.Code(task.slot, DefinitionKind::Subroutine, task.subroutine);
  }
  // The number comes from the position in tasks_, so the reference must be to an element of that
  // array, not to a copy.
  const auto number = static_cast<int>(&task - tasks_.data());
  return memory_.Code(task.slot, DefinitionKind::Task, number);
}

void VirtualBrick::Step(int taskNumber) {
  TaskState& task = tasks_[static_cast<std::size_t>(taskNumber)];
  const ByteCode* code = CodeOf(task);
  // Running off the end of a subroutine returns to the caller; off the end of a task ends it.
  while (code != nullptr && task.address >= code->size() && task.subroutine >= 0) {
    // The return address may itself be the end of the task's code, which is why the code is looked
    // up again and tested below.
    task.subroutine = -1;
    task.address = task.returnAddress;
    code = CodeOf(task);
  }
  // This is a normal end: it is not recorded among the instructions that cannot run, and it takes
  // no time.
  if (code == nullptr || task.address >= code->size()) {
    task.running = false;
    return;
  }
  const std::optional<Instruction> instruction = Decode(*code, task.address);
  if (!instruction || !OperandsInRange(*instruction)) return EndCannotRun(task, task.address);
  const std::size_t address = task.address;
  // The address moves on before the instruction runs, so that a jump can overwrite it, a call can
  // save it as the return address, and a task restarting itself stays at 0. Jumps measure from the
  // old address, kept separately.
  task.address += static_cast<std::size_t>(InstructionSize(instruction->opcode));
  Execute(*instruction, address, &task);
  // The watcher is called before now_ moves, so Now() still gives the time at which the
  // instruction took effect.
  if (watcher_) watcher_(taskNumber, *instruction);
  ++instructionsRun_;
  now_ += description_.instructionTime;
}

void VirtualBrick::Jump(TaskState& task, std::size_t address, const Instruction& instruction) {
  // The distance counts from the jump field, not from the start of the instruction. For an
  // instruction at 10 whose field is one byte in, a value of -5 leads to 6.
  const long target =
      static_cast<long>(address) + JumpFieldOffset(instruction.opcode) +
      instruction.values[static_cast<std::size_t>(JumpFieldIndex(instruction.opcode))];
  // A target equal to the size is allowed: the next step then returns from the subroutine or ends
  // the task.
  if (target < 0 || static_cast<std::size_t>(target) > CodeOf(task)->size()) {
    return EndCannotRun(task, address);
  }
  task.address = static_cast<std::size_t>(target);
}

// The task ends at the instruction at address, which it cannot run.
void VirtualBrick::EndCannotRun(TaskState& task, std::size_t address) {
  const ByteCode& code = *CodeOf(task);
  const InstructionInfo* info = FindInstruction(code[address]);
  // An unknown opcode has no known size, so only its own byte is kept. A known one is clipped at
  // the end of the code: if two bytes remain of a three-byte instruction, those two are recorded.
  const std::size_t size =
      info != nullptr ? static_cast<std::size_t>(InstructionSize(info->opcode)) : 1;
  const auto begin = code.begin() + static_cast<std::ptrdiff_t>(address);
  const auto end =
      code.begin() + static_cast<std::ptrdiff_t>(std::min(code.size(), address + size));
  cannotRuns_.push_back({now_, static_cast<int>(&task - tasks_.data()), task.subroutine, address,
                         ByteCode(begin, end)});
  task.running = false;
}

std::nullopt_t VirtualBrick::RefuseMessage(const Message& request) {
  // A message has no task, subroutine or address, so the whole request is kept. Returning nullopt
  // lets Answer record and refuse in one statement.
  cannotRuns_.push_back({now_, -1, -1, 0, request});
  return std::nullopt;
}

void VirtualBrick::Execute(const Instruction& instruction, std::size_t address, TaskState* task) {
  const auto& v = instruction.values;
  switch (instruction.opcode) {
    case Opcode::SetPower:
      return SetPower(v[0], ReadValue(v[1], v[2]));
    case Opcode::SetVariable:
    case Opcode::AddToVariable:
    case Opcode::SubtractFromVariable:
    case Opcode::DivideVariable:
    case Opcode::MultiplyVariable:
      // The operand is read once, before the variable changes, so a variable may be its own
      // operand. Reading can have effects of its own: it may draw a random number or count a
      // sensor edge.
      return Arithmetic(instruction.opcode, v[0], ReadValue(v[1], v[2]));
    case Opcode::MotorsOnOff:
      return SetMotors(v[0]);
    case Opcode::Direction:
      return SetDirection(v[0]);
    case Opcode::SensorType:
      sensors_[static_cast<std::size_t>(v[0])].type = v[1];
      return;
    case Opcode::SensorMode:
      sensors_[static_cast<std::size_t>(v[0])].mode = v[1];
      // Setting the mode also restarts the counts, even if the mode stays the same; setting the
      // type does not.
      return ClearSensor(v[0]);
    case Opcode::ClearSensor:
      return ClearSensor(v[0]);
    case Opcode::Wait:
      if (task != nullptr) {
        // The wait counts from the start of this instruction, so the instruction's own time is
        // part of it. A zero or negative value leaves the task ready at once.
        task->wakeAt = now_ + milliseconds{ReadValue(v[0], v[1]) * kWaitTickMs};
      }
      return;
    case Opcode::PlaySound:
      return PlaySound(v[0]);
    case Opcode::StartTask:
      return StartTask(v[0]);
    case Opcode::StopTask:
      // Only the task ends; motors it switched on keep running.
      tasks_[static_cast<std::size_t>(v[0])].running = false;
      return;
    case Opcode::StopAll:
      return StopAll(task != nullptr ? static_cast<int>(task - tasks_.data()) : -1);
    case Opcode::CallSubroutine:
      // A subroutine does not call a subroutine; the brick passes over such a call.
      if (task == nullptr || task->subroutine >= 0 ||
          memory_.Code(task->slot, DefinitionKind::Subroutine, v[0]) == nullptr) {
        return;
      }
      // Step has already moved the address past the call, so the task resumes at the instruction
      // after it.
      task->returnAddress = task->address;
      task->subroutine = v[0];
      task->address = 0;
      return;
    case Opcode::Jump:
    case Opcode::JumpFar:
      return Jump(*task, address, instruction);
    case Opcode::Test:
    case Opcode::TestFar:
      // The jump is taken when the comparison fails; otherwise the task goes on with the next
      // instruction. The operands are not stored in comparison order: v[1] is the second source
      // and v[2] the first argument.
      if (!Holds(v[0], v[2], v[1], v[3])) Jump(*task, address, instruction);
      return;
    case Opcode::SetLoopCounter:
      return PushLoopCounter(*task, v[1]);
    case Opcode::LoopCounter:
    case Opcode::LoopCounterFar:
      return LoopCounter(*task, address, instruction);
    case Opcode::AbsoluteValue:
    case Opcode::SignOf:
    case Opcode::AndVariable:
    case Opcode::OrVariable:
      return Arithmetic(instruction.opcode, v[0], ReadValue(v[1], v[2]));
    default:
      return RunSettingInstruction(instruction);
  }
}

// A full stack drops its outermost counter to take the new one.
void VirtualBrick::PushLoopCounter(TaskState& task, int count) {
  // The remaining counters shift down one place: with 1, 2, 3, 4 on the stack, pushing 5 leaves 2,
  // 3, 4, 5.
  if (task.loopDepth == kLoopCounters) {
    std::copy(task.loopCounters.begin() + 1, task.loopCounters.end(), task.loopCounters.begin());
    --task.loopDepth;
  }
  task.loopCounters[static_cast<std::size_t>(task.loopDepth++)] = count;
}

// The innermost counter counts down; when it has run out it is dropped and the loop left.
void VirtualBrick::LoopCounter(TaskState& task, std::size_t address,
                               const Instruction& instruction) {
  // With no counter on the stack, the instruction jumps as if one had run out.
  int* counter = task.loopDepth > 0
                     ? &task.loopCounters[static_cast<std::size_t>(task.loopDepth - 1)]
                     : nullptr;
  // A count of 2 lets the task pass twice, going to 1 and then 0; the third time the counter is
  // dropped and the jump taken.
  if (counter != nullptr && *counter > 0) {
    --*counter;
    return;
  }
  if (counter != nullptr) --task.loopDepth;
  Jump(task, address, instruction);
}

// The instructions that only set something on the brick, sound a tone or keep a value.
void VirtualBrick::RunSettingInstruction(const Instruction& instruction) {
  const auto& v = instruction.values;
  switch (instruction.opcode) {
    case Opcode::PlayTone:
      return Queue(
          {kToneSound, now_, milliseconds{v[1] * kWaitTickMs}, static_cast<std::uint16_t>(v[0])});
    case Opcode::ClearTimer:
      timerStart_[static_cast<std::size_t>(v[0])] = now_;
      return;
    case Opcode::SetClock:
      // Kept as minutes since midnight, so 13:05 is 785. ClockMinutes adds the time passed since
      // clockSetAt_.
      clockMinutes_ = v[0] * 60 + v[1];
      clockSetAt_ = now_;
      return;
    case Opcode::Display:
      settings_.displaySource = v[0];
      settings_.displayArgument = v[1];
      return;
    case Opcode::SendMessage:
      // Only the low byte is kept: 300 is recorded as 44.
      settings_.messagesSent.push_back(ReadValue(v[0], v[1]) & 0xFF);
      return;
    case Opcode::ClearMessage:
      settings_.lastMessage = 0;
      return;
    case Opcode::InfraredRange:
      settings_.infraredRange = v[0];
      return;
    case Opcode::CreateDatalog:
      settings_.datalogSize = static_cast<std::uint16_t>(v[0]);
      settings_.datalog.clear();
      return;
    case Opcode::AddToDatalog:
      // A full log ignores further values. The source is not read then either, so no random number
      // is drawn and no sensor edge counted.
      if (settings_.datalog.size() < settings_.datalogSize) {
        settings_.datalog.push_back(ReadValue(v[0], v[1]));
      }
      return;
    case Opcode::PowerDownTime:
      settings_.powerDownMinutes = v[0];
      return;
    default:
      return;
  }
}

// The low four bits of relationHead name the first source and the top two the relation: 0x42 means
// source 2 and relation 1. The first value is read before the second, which matters when both draw
// random numbers.
bool VirtualBrick::Holds(int relationHead, int firstArgument, int secondSource,
                         int secondArgument) {
  const int first = ReadValue(relationHead & 0x0F, firstArgument);
  const int second = ReadValue(secondSource, secondArgument);
  switch (relationHead >> 6) {
    case kGreaterThan:
      return first > second;
    case kLessThan:
      return first < second;
    case kEqualTo:
      return first == second;
    default:
      return first != second;
  }
}

void VirtualBrick::Arithmetic(Opcode opcode, int variable, int value) {
  std::int16_t& target = variables_[static_cast<std::size_t>(variable)];
  const long current = target;
  switch (opcode) {
    case Opcode::SetVariable:
      target = Wrapped(value);
      return;
    case Opcode::AddToVariable:
      target = Wrapped(current + value);
      return;
    case Opcode::SubtractFromVariable:
      target = Wrapped(current - value);
      return;
    case Opcode::MultiplyVariable:
      target = Wrapped(current * value);
      return;
    case Opcode::AbsoluteValue:
      // The result comes from the operand, not from the variable's old value. -32768 has no
      // positive counterpart in 16 bits and stays -32768.
      target = Wrapped(value < 0 ? -value : value);
      return;
    case Opcode::SignOf:
      target = static_cast<std::int16_t>((value > 0) - (value < 0));
      return;
    case Opcode::AndVariable:
      target = Wrapped(current & value);
      return;
    case Opcode::OrVariable:
      target = Wrapped(current | value);
      return;
    // Of the opcodes Execute passes on, only DivideVariable comes here: -7 divided by 2 gives -3.
    default:
      // Truncating toward zero; dividing by zero leaves the variable as it is.
      if (value != 0) target = Wrapped(current / value);
      return;
  }
}

// Devices ---------------------------------------------------------------------------------------

void VirtualBrick::ApplyMotor(int motor, const MotorOutput& output) {
  MotorOutput& current = motors_[static_cast<std::size_t>(motor)];
  // The plant is told only of real changes, so repeating a motor instruction causes no new call.
  if (current.on == output.on && current.forward == output.forward &&
      current.power == output.power) {
    return;
  }
  current = output;
  plant_.SetMotor(motor, output, now_);
}

void VirtualBrick::SetMotors(int action) {
  for (int motor = 0; motor < kMotors; ++motor) {
    if ((action & (1 << motor)) == 0) continue;
    MotorOutput output = motors_[static_cast<std::size_t>(motor)];
    // The low bits choose the motors, so 0x05 means motors 0 and 2; the top two bits are the
    // action. An action other than on switches off, while direction and power are kept for the
    // next start.
    output.on = (action & 0xC0) == kMotorsOn;
    ApplyMotor(motor, output);
  }
}

void VirtualBrick::SetDirection(int action) {
  for (int motor = 0; motor < kMotors; ++motor) {
    if ((action & (1 << motor)) == 0) continue;
    MotorOutput output = motors_[static_cast<std::size_t>(motor)];
    const int direction = action & 0xC0;
    // A flip depends on each motor's own direction, so motors running opposite ways stay opposite.
    // A value that is neither flip nor forward means backward.
    output.forward = direction == kDirectionFlip ? !output.forward : direction == kDirectionForward;
    ApplyMotor(motor, output);
  }
}

void VirtualBrick::SetPower(int bits, int power) {
  for (int motor = 0; motor < kMotors; ++motor) {
    if ((bits & (1 << motor)) == 0) continue;
    MotorOutput output = motors_[static_cast<std::size_t>(motor)];
    // Power may come from a variable or sensor and so be out of range: 12 becomes 7 and -3 becomes
    // 0.
    output.power = std::clamp(power, 0, 7);
    ApplyMotor(motor, output);
  }
}

// Starting a running task starts it again from its beginning.
void VirtualBrick::StartTask(int task) {
  // Without code for this number nothing changes, and a task already running under it goes on.
  if (memory_.Code(slot_, DefinitionKind::Task, task) == nullptr) return;
  TaskState& state = tasks_[static_cast<std::size_t>(task)];
  // Clears the address, any subroutine and the loop counters, so nothing of an earlier run
  // remains.
  state = TaskState{};
  state.running = true;
  state.slot = slot_;
  state.wakeAt = now_;
}

// Halts everything: every task ends and every motor goes off.
void VirtualBrick::EndAllTasks() {
  for (TaskState& task : tasks_) task.running = false;
  // 0x07 selects motors 0 to 2. Their direction and power stay as they were.
  SetMotors(kMotorsOff | 0x07);
}

void VirtualBrick::StopAll(int byTask) {
  EndAllTasks();
  // Only this path is recorded; downloads and deletions call EndAllTasks directly and leave no
  // entry.
  stopAlls_.push_back({now_, byTask});
}

void VirtualBrick::PlaySound(int sound) {
  Queue({sound, now_, kSoundDurations[static_cast<std::size_t>(sound)]});
}

void VirtualBrick::Queue(SoundPlayed sound) {
  if (!sounds_.empty()) {
    // A sound begins now or when the last queued one ends, whichever is later. If that one began
    // at 1000 ms and lasts 300 ms, a sound asked for at 1100 ms starts at 1300 ms, one asked for
    // at 2000 ms at once.
    sound.start = std::max(now_, sounds_.back().start + sounds_.back().duration);
  }
  sounds_.push_back(sound);
}

int VirtualBrick::TimerValue(int timer) const {
  if (timer < 0 || timer >= kTimers) return 0;
  // Counts whole tenths of a second, so 2.35 s reads 23. The mask keeps 15 bits: the value goes up
  // to 32767 and starts at 0 again after 3276.8 s.
  return static_cast<int>((now_ - timerStart_[static_cast<std::size_t>(timer)]) /
                          milliseconds{100}) &
         0x7FFF;
}

int VirtualBrick::ClockMinutes() const {
  constexpr int kMinutesADay = 24 * 60;
  const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(now_ - clockSetAt_);
  // The remainder carries the clock over midnight: set to 23:50, which is 1430, it reads 5 a
  // quarter of an hour later.
  return static_cast<int>((clockMinutes_ + minutes.count()) % kMinutesADay);
}

void VirtualBrick::ClearSensor(int sensor) {
  SensorState& state = sensors_[static_cast<std::size_t>(sensor)];
  // The plant's own count is not reset; the present count becomes the zero point for rotation
  // mode. lastBoolean is kept, so the next edge is still judged against the reading last seen.
  state.countOffset = plant_.RotationCount(sensor, now_);
  state.edges = 0;
}

// Edges are noticed only when a value is read, in whatever mode: a press and release between two
// readings goes uncounted. With 3 edges stored and the switch just changed, the edge-count mode
// returns 4 and 4 is stored, so the next reading does not count it again.
int VirtualBrick::SensorValue(int sensor) {
  const int value = SensorReading(sensor);
  SensorState& state = sensors_[static_cast<std::size_t>(sensor)];
  const bool closed = plant_.RawReading(sensor, now_) < kBooleanThreshold;
  if (closed != state.lastBoolean) ++state.edges;
  state.lastBoolean = closed;
  return value;
}

int VirtualBrick::SensorReading(int sensor) const {
  const SensorState& state = sensors_[static_cast<std::size_t>(sensor)];
  const int raw = plant_.RawReading(sensor, now_);
  const bool closed = raw < kBooleanThreshold;
  // The change a task's reading would count now is counted in, but not kept.
  const int edges = state.edges + (closed != state.lastBoolean ? 1 : 0);
  switch (state.mode) {
    case kSensorModeBoolean:
      return closed ? 1 : 0;
    case kSensorModeEdgeCount:
      return edges;
    case kSensorModePulseCount:
      // A pulse is two changes, a press and a release: 5 edges make 2 pulses.
      return edges / 2;
    case kSensorModePercent:
      // The scale is inverted, so a low raw reading gives a high percentage: 0 gives 100, 512
      // gives 49 and 1023 gives 0.
      return (1023 - raw) * 100 / 1023;
    case kSensorModeRotation:
      return plant_.RotationCount(sensor, now_) - state.countOffset;
    default:
      return raw;
  }
}

// Motor status: bit 7 on, bit 3 forward, bits 0-2 the power.
int VirtualBrick::MotorStatus(int motor) const {
  const MotorOutput& output = motors_[static_cast<std::size_t>(motor)];
  // A motor running forward at power 7 gives 0x8F, or 143.
  return (output.on ? 0x80 : 0) | (output.forward ? 0x08 : 0) | output.power;
}

int VirtualBrick::Random(int highest) {
  random_ = random_ * 1103515245u + 12345u;
  // The result lies between 0 and highest, both included, and is taken from the upper half of the
  // state. highest must not be -1, which would divide by zero; ReadValue passes on no negative
  // values.
  return static_cast<int>((random_ >> 16) % static_cast<std::uint32_t>(highest + 1));
}

// Not const, because a random source moves the generator on and a sensor value may store an edge.
// An unknown source, or an argument outside its range, reads as 0.
int VirtualBrick::ReadValue(int source, int argument) {
  const bool sensor = argument >= 0 && argument < kSensors;
  switch (source) {
    case kSourceVariable:
      return argument >= 0 && argument < kVariables ? variables_[static_cast<std::size_t>(argument)]
                                                    : 0;
    case kSourceTimer:
      return TimerValue(argument);
    case kSourceConstant:
      return argument;
    case kSourceMotorStatus:
      return argument >= 0 && argument < kMotors ? MotorStatus(argument) : 0;
    case kSourceRandom:
      return argument >= 0 ? Random(argument) : 0;
    case kSourceProgramSlot:
      return slot_;
    case kSourceSensor:
      return sensor ? SensorValue(argument) : 0;
    case kSourceSensorType:
      return sensor ? sensors_[static_cast<std::size_t>(argument)].type : 0;
    case kSourceSensorMode:
      return sensor ? sensors_[static_cast<std::size_t>(argument)].mode : 0;
    case kSourceSensorRaw:
      return sensor ? plant_.RawReading(argument, now_) : 0;
    case kSourceSensorBoolean:
      // The raw and boolean sources ask the plant directly and leave the edge count alone,
      // whatever the sensor's mode.
      return sensor ? (plant_.RawReading(argument, now_) < kBooleanThreshold ? 1 : 0) : 0;
    case kSourceClock:
      return ClockMinutes();
    case kSourceMessage:
      return settings_.lastMessage;
    default:
      return 0;
  }
}

}  // namespace zevo
