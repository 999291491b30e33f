// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual brick: its firmware answers the computer's messages, holds the program slots, and
// runs the tasks of the byte code side by side on the machine wired to it, in simulated time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "brick/BrickResources.h"
#include "brick/BrickVersions.h"
#include "brick/InstructionSet.h"
#include "brick/WireMessage.h"
#include "simulator/BrickPlant.h"
#include "simulator/ProgramMemory.h"

namespace zevo {

// What the brick answers to an exact repeat of the message before, which it does not carry out:
// bricks are described both ways, and a link must get through with either.
enum class RepeatAnswer { FirstReply, Silence };

struct BrickDescription {
  // Every instruction takes this long; tasks take turns after each one.
  SimTime instructionTime{500};
  int batteryMillivolts = 9000;
  // What the versions message answers. Firmware 0.0 is a brick whose firmware is gone (its
  // batteries were out too long): it answers alive and the versions only.
  BrickVersions versions{3, 1, 3, 9};
  std::uint32_t randomSeed = 1;
  RepeatAnswer repeats = RepeatAnswer::FirstReply;
};

// The loop counter of a task is a stack of this many counters.
inline constexpr int kLoopCounters = 4;

struct TaskState {
  bool running = false;
  int slot = 0;
  int subroutine = -1;  // the subroutine the task is in, or -1
  std::size_t address = 0;
  std::size_t returnAddress = 0;
  SimTime wakeAt{0};
  std::array<int, kLoopCounters> loopCounters{};  // the innermost at loopDepth - 1
  int loopDepth = 0;
};

struct SensorState {
  int type = kSensorTypeRaw;
  int mode = kSensorModeRaw;
  int countOffset = 0;  // rotation count at the last clearing
  int edges = 0;        // changes of the boolean reading seen since the last clearing
  bool lastBoolean = false;
};

inline constexpr int kToneSound = -1;

struct SoundPlayed {
  int sound;      // a system sound, or kToneSound
  SimTime start;  // sounds queue: one starts when the one before has ended
  SimTime duration;
  int frequency = 0;  // of a tone, in Hz
};

// What the instructions that neither move nor sound leave behind: the display, the infrared
// messages and range, the data log, the idle time before switching off.
struct BrickSettings {
  int displaySource = 0;
  int displayArgument = 0;
  std::vector<int> messagesSent;
  int lastMessage = 0;  // the last message received; this brick receives none
  int infraredRange = 0;
  std::size_t datalogSize = 0;
  std::vector<int> datalog;
  int powerDownMinutes = 0;
};

// A stop-all, from a task's byte code (task 0-9) or from a message (task -1).
struct StopAllDone {
  SimTime time;
  int task;
};

// An instruction the brick cannot run: an unknown opcode, one that the end of its code cuts
// short, an operand out of its range, or a jump out of its code. A task ends there; a message
// gets no reply.
struct CannotRun {
  SimTime time;
  int task;        // 0-9, or -1 for a message
  int subroutine;  // the subroutine the task was in, or -1
  std::size_t address;
  ByteCode bytes;  // the instruction's bytes as far as the code holds them, or the message's
};

class VirtualBrick {
 public:
  // Told of every instruction a task has carried out, right after it (at Now()).
  using InstructionWatcher = std::function<void(int task, const Instruction& instruction)>;

  explicit VirtualBrick(BrickPlant& plant, BrickDescription description = {});

  // One message from the computer and the reply; nullopt when the brick ignores it (an exact
  // repeat of the message before, or a message it does not know).
  std::optional<Message> Receive(const Message& request);
  // The Run button: starts task 0 of the selected slot.
  void Run();
  // Runs the brick for budget of simulated time.
  void Advance(SimTime budget);
  // The Run button pressed while a program runs: every task ends and every motor goes off.
  void Stop() { StopAll(-1); }
  // Switched off and on again after a quick battery change: the program memory, the variables
  // and the selected slot are kept; tasks, motors, sensors, sounds and the clock start afresh.
  // The machine wired to it is powered on by its owner.
  void PowerOn();
  void SetInstructionWatcher(InstructionWatcher watcher) { watcher_ = std::move(watcher); }

  SimTime Now() const { return now_; }
  bool AnyTaskRunning() const;
  std::size_t InstructionsRun() const { return instructionsRun_; }
  int SelectedSlot() const { return slot_; }
  const ProgramMemory& Memory() const { return memory_; }
  const std::array<std::int16_t, kVariables>& Variables() const { return variables_; }
  const std::array<TaskState, kTasks>& Tasks() const { return tasks_; }
  const std::array<SensorState, kSensors>& Sensors() const { return sensors_; }
  const std::array<MotorOutput, kMotors>& Motors() const { return motors_; }
  const std::vector<SoundPlayed>& Sounds() const { return sounds_; }
  const std::vector<StopAllDone>& StopAlls() const { return stopAlls_; }
  const std::vector<CannotRun>& CannotRuns() const { return cannotRuns_; }
  const BrickSettings& Settings() const { return settings_; }
  // The value a task reads from sensor input (source 9) now.
  int SensorValue(int sensor);
  // The same value for a display: it does not count as a task's observation of the input.
  int SensorReading(int sensor) const;
  // A value as a task reads it from source (0 variable, 9 sensor value, ...).
  int ReadValue(int source, int argument);

 private:
  std::optional<Message> Answer(const Message& request);
  std::uint8_t Download(const Message& request);
  std::uint8_t DownloadBlock(const Message& request);
  bool RunDirect(const Message& request);

  int PickTask();
  void Step(int taskNumber);
  const ByteCode* CodeOf(const TaskState& task) const;
  void Execute(const Instruction& instruction, std::size_t address, TaskState* task);
  void Jump(TaskState& task, std::size_t address, const Instruction& instruction);
  void EndCannotRun(TaskState& task, std::size_t address);
  // Told among the instructions the brick cannot run; the message gets no reply.
  std::nullopt_t RefuseMessage(const Message& request);
  void Arithmetic(Opcode opcode, int variable, int value);
  bool Holds(int relationHead, int firstArgument, int secondSource, int secondArgument);
  void SetMotors(int action);
  void SetDirection(int action);
  void SetPower(int bits, int power);
  void ApplyMotor(int motor, const MotorOutput& output);
  void StartTask(int task);
  void EndAllTasks();
  void StopAll(int byTask);
  void PlaySound(int sound);
  void Queue(SoundPlayed sound);
  void RunSettingInstruction(const Instruction& instruction);
  void PushLoopCounter(TaskState& task, int count);
  void LoopCounter(TaskState& task, std::size_t address, const Instruction& instruction);
  int TimerValue(int timer) const;
  int ClockMinutes() const;
  void ClearSensor(int sensor);
  int MotorStatus(int motor) const;
  int Random(int highest);

  BrickPlant& plant_;
  BrickDescription description_;
  ProgramMemory memory_;
  SimTime now_{0};
  SimTime horizon_{0};
  int slot_ = 0;
  std::optional<std::uint8_t> lastMessage_;
  std::optional<Message> lastReply_;  // to lastMessage_
  std::array<std::int16_t, kVariables> variables_{};
  std::array<TaskState, kTasks> tasks_{};
  std::array<SensorState, kSensors> sensors_{};
  std::array<MotorOutput, kMotors> motors_{};
  std::vector<SoundPlayed> sounds_;
  std::vector<StopAllDone> stopAlls_;
  std::vector<CannotRun> cannotRuns_;
  std::array<SimTime, kTimers> timerStart_{};
  int clockMinutes_ = 0;  // set by the set-clock instruction at clockSetAt_
  SimTime clockSetAt_{0};
  BrickSettings settings_;
  int nextTask_ = 0;
  std::size_t instructionsRun_ = 0;
  std::uint32_t random_;
  InstructionWatcher watcher_;
};

}  // namespace zevo
