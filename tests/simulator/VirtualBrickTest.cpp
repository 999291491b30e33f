// SPDX-License-Identifier: GPL-3.0-or-later
// The firmware: replies to every message, the toggle rule, refused blocks, slots, and running
// byte code: arithmetic, turns between tasks, waits, subroutines, restarts and stop-all; foreign
// byte code and messages whose operands are out of range, which the brick cannot run.
#include "simulator/VirtualBrick.h"

#include <gtest/gtest.h>

#include "brick/MessageChannel.h"
#include "brick/QueueHostLoop.h"
#include "simulator/BrickBounds.h"
#include "workbench/BrickStation.h"

namespace zevo::test {
namespace {

using namespace std::chrono_literals;
using D = DispId;
// Instruction operands come in pairs here, a source and then a value: {V, 7} takes variable 7, {C,
// 7} the number 7 itself. Both are int16_t, like the operands they stand beside.
constexpr std::int16_t V = kSourceVariable;
constexpr std::int16_t C = kSourceConstant;

// A machine whose inputs read what the test sets and whose motors only keep their outputs.
class FixedPlant : public BrickPlant {
 public:
  // Simulated time passing changes nothing, so the inputs stay exactly as the test last set them.
  void AdvanceTo(SimTime) override {}
  void SetMotor(int motor, const MotorOutput& output, SimTime) override {
    // Every call is kept, even one that leaves the motor as it was, so an empty list shows that no
    // motor was commanded at all. Power and direction are not recorded; tests read those from the
    // brick.
    changes.push_back({motor, output.on});
  }
  // The index is not checked: sensor must be 0 to 2. A brick that let a bad sensor number through
  // would read outside the array, which is what a sanitizer run can catch.
  int RawReading(int sensor, SimTime) override { return raw[static_cast<std::size_t>(sensor)]; }
  int RotationCount(int sensor, SimTime) override {
    return counts[static_cast<std::size_t>(sensor)];
  }
  // 1023 is the raw value of an open switch and 100 serves as a closed one in the edge test, so by
  // default no sensor is pressed.
  std::array<int, 3> raw{1023, 1023, 1023};
  std::array<int, 3> counts{};
  std::vector<std::pair<int, bool>> changes;
};

// Offers two ways to the same brick. Send hands over the bytes exactly as written, for tests about
// single messages; the channel goes through the link and takes care of the toggle bit, for tests
// that only need a program loaded.
class FirmwareTest : public ::testing::Test {
 protected:
  // No toggle bit is changed here, so sending the same bytes twice in a row makes the second an
  // exact repeat. A test that wants an action done twice must send something else in between or
  // flip the bit itself. An empty result means that the brick stayed silent.
  std::optional<Message> Send(Message message) { return brick.Receive(message); }

  // A whole download of code as task or subroutine number, with the replies' status bytes; the
  // messages follow the toggle rule.
  std::vector<int> Download(DefinitionKind kind, int number, const ByteCode& code) {
    // The first status belongs to the start message and one follows for each block: 45 bytes
    // travel as 20, 20 and 5, so a good download gives four zeros. Sending goes on after a
    // refusal, so tests of a refusal look at element 0.
    std::vector<Message> messages{StartDownloadMessage(kind, number, code.size())};
    for (const Message& block : DownloadBlockMessages(code)) messages.push_back(block);
    std::vector<int> statuses;
    // at(0) demands a status byte in every reply; one without a payload makes the test fail by an
    // exception instead of reading past the end.
    for (const Message& message : messages) statuses.push_back(channel.Send(message).payload.at(0));
    return statuses;
  }

  // The order of these members matters: each one holds on to the one above it, so the plant must
  // be built first and destroyed last.
  FixedPlant plant;
  VirtualBrick brick{plant};
  VirtualBrickLink link{brick};
  MessageChannel channel{&link};
};

TEST_F(FirmwareTest, EveryMessageGetsItsComplementedOpcode) {
  struct Case {
    Message request;
    Message reply;
  };
  // All cases go to one brick in this order and build on each other. The complement turns 0x91
  // into 0x6E. Selecting slot 2 comes early, so the later downloads land there. 0x14 stores 0x10,
  // 0x27, low byte first, as 0x2710 = 10000 in variable 3, and 0x12 then reads the same two bytes
  // back. The second empty block has the toggle bit set, 0x4D for 0x45, and its reply is the
  // complement of that form, 0xB2.
  for (const Case& c : std::vector<Case>{{{0x10}, {0xEF}},
                                         {{0x91, 0x02}, {0x6E}},
                                         {{0x50}, {0xAF}},
                                         {{0x40}, {0xBF}},
                                         {{0x70}, {0x8F}},
                                         {{0x30}, {0xCF, 0x28, 0x23}},
                                         {{0x25, 0x00, 0x01, 0x00, 0x00, 0x00}, {0xDA, 0x00}},
                                         {{0x45, 0x00, 0x00, 0x00, 0x00, 0x00}, {0xBA, 0x00}},
                                         {{0x35, 0x00, 0x01, 0x00, 0x00, 0x00}, {0xCA, 0x00}},
                                         {{0x4D, 0x00, 0x00, 0x00, 0x00, 0x00}, {0xB2, 0x00}},
                                         {{0x14, 0x03, 0x02, 0x10, 0x27}, {0xEB}},
                                         {{0x12, 0x00, 0x03}, {0xED, 0x10, 0x27}},
                                         {{0x21, 0x81}, {0xDE}},
                                         {{0xE1, 0x01}, {0x1E}},
                                         {{0x13, 0x01, 0x02, 0x03}, {0xEC}},
                                         {{0x51, 0x01}, {0xAE}},
                                         {{0x71, 0x09}, {0x8E}},
                                         {{0x81, 0x09}, {0x7E}},
                                         {{0x32, 0x02, 0x04}, {0xCD}},
                                         {{0x42, 0x02, 0xE0}, {0xBD}},
                                         {{0xD1, 0x02}, {0x2E}}}) {
    EXPECT_EQ(Send(c.request), c.reply) << int(c.request[0]);
  }
  // A right reply alone would not show that a request was carried out, so the state left by the
  // whole sequence is checked too.
  EXPECT_EQ(brick.SelectedSlot(), 2);
  EXPECT_EQ(brick.Variables()[3], 10000);
  EXPECT_TRUE(brick.Motors()[0].on);
  // 0x21 switched motor 0 on and the later 0xE1 changed its direction only, so it is still on but
  // no longer forward.
  EXPECT_FALSE(brick.Motors()[0].forward);
  EXPECT_EQ(brick.Motors()[0].power, 3);
  EXPECT_EQ(brick.Sensors()[2].mode, kSensorModeRotation);
  // The empty subroutine counts as stored: code of length 0 gives a pointer to empty code, while
  // null means that nothing is there.
  EXPECT_NE(brick.Memory().Code(2, DefinitionKind::Subroutine, 1), nullptr);
}

// An exact repeat is not carried out; by default it is answered as the message before was, or, as
// some bricks are described, not at all.
TEST(FirmwareRepeatTest, AnExactRepeatIsNotCarriedOutAndTheOtherFormIsTaken) {
  for (const RepeatAnswer repeats : {RepeatAnswer::FirstReply, RepeatAnswer::Silence}) {
    PlotterModel plotter;
    VirtualBrick brick(plotter, {.repeats = repeats});
    EXPECT_EQ(brick.Receive({0x51, 0x01}), (Message{0xAE}));
    // Same bytes as the message just before, toggle bit included, which is what makes it a repeat.
    const std::optional<Message> repeated = brick.Receive({0x51, 0x01});
    EXPECT_EQ(repeated,
              repeats == RepeatAnswer::FirstReply ? std::optional(Message{0xAE}) : std::nullopt);
    // 0x59 is 0x51 with the toggle bit 0x08 flipped: the same request as a new message. Its reply
    // is the complement of the byte sent, 0xA6 and not 0xAE.
    EXPECT_EQ(brick.Receive({0x59, 0x01}), (Message{0xA6}));
    // The bytes equal those of the first message, but 0x59 came in between. Only the message
    // directly before counts for a repeat, so this one plays again.
    EXPECT_EQ(brick.Receive({0x51, 0x01}), (Message{0xAE}));
    // Four requests for a sound were sent and three carried out; the repeat added none.
    EXPECT_EQ(brick.Sounds().size(), 3u);
    EXPECT_FALSE(brick.Receive({0x77}));  // no such message
  }
}

// Runs one download through its refusals in turn. The steps share one brick and depend on order:
// the block before any start, the numbers just past the last task (9) and subroutine (7), then a
// valid start whose blocks are refused for their checksum, their number and their missing bytes.
TEST_F(FirmwareTest, RefusedBlocksGetTheirStatusAndStoreNothing) {
  const ByteCode code(45, 0x50);
  EXPECT_EQ(Send({0x45, 0x01, 0x00, 0x01, 0x00, 0x50, 0x50}), (Message{0xBA, kStatusNoDownload}));
  EXPECT_EQ(Send({0x25, 0x00, 0x0A, 0x00, 0x00, 0x00}), (Message{0xDA, kStatusBadNumber}));
  EXPECT_EQ(Send({0x35, 0x00, 0x08, 0x00, 0x00, 0x00}), (Message{0xCA, kStatusBadNumber}));
  // Opens task 3 with a length of 45, low byte first. 0x2D is 0x25 with the toggle bit flipped,
  // hence the reply 0xD2. The blocks below are judged against this download.
  EXPECT_EQ(Send({0x2D, 0x00, 0x03, 0x00, 45, 0x00}), (Message{0xD2, kStatusDone}));
  Message block = DownloadBlockMessage(1, std::span(code).first(20));
  // The last byte of a block message is its checksum. Flipping one bit there leaves the data
  // intact but makes the two disagree.
  block.back() ^= 1;
  EXPECT_EQ(Send(block), (Message{0xBA, kStatusBadChecksum}));
  // Block 1 was refused, so block 1 is still the one awaited and number 2 is out of order,
  // although its checksum is right.
  Message outOfOrder = DownloadBlockMessage(2, std::span(code).first(20));
  outOfOrder[0] ^= kToggleBit;
  EXPECT_EQ(Send(outOfOrder), (Message{0xB2, kStatusBadBlock}));
  // Number 0 marks the last block. None of the 45 bytes has been stored yet, so these 20 cannot
  // complete the code.
  EXPECT_EQ(Send(DownloadBlockMessage(0, std::span(code).first(20))),
            (Message{0xBA, kStatusBadBlock}));  // the last block, but not all bytes came
  // The refused download must not leave a partial or empty task behind: the slot has to read as if
  // no start had been sent.
  EXPECT_EQ(brick.Memory().Code(0, DefinitionKind::Task, 3), nullptr);
  // A fresh start message replaces the unfinished download, so earlier refusals do not hinder a
  // complete one.
  EXPECT_EQ(Download(DefinitionKind::Task, 3, code), (std::vector<int>{0, 0, 0, 0}));
  ASSERT_NE(brick.Memory().Code(0, DefinitionKind::Task, 3), nullptr);
  EXPECT_EQ(*brick.Memory().Code(0, DefinitionKind::Task, 3), code);
}

// A display reads the inputs as often as it likes; only the tasks' readings count edges, so a
// press that no task saw counts nothing.
TEST_F(FirmwareTest, ADownloadSentAgainIsTakenByItsNumbersOnce) {
  // 25 bytes make two blocks, one of 20 and one of 5, so both an inner block and the last one are
  // sent twice.
  const ByteCode code(25, 0x50);
  const Message start = StartDownloadMessage(DefinitionKind::Task, 2, code.size());
  const std::vector<Message> blocks = DownloadBlockMessages(code);
  // Each message goes out twice unchanged, and both times the answer must be done. If the repeated
  // first block were stored again, 40 bytes would stand before the last 5 and the comparison with
  // the 25 original bytes would fail.
  for (const Message& message : {start, start, blocks[0], blocks[0], blocks[1], blocks[1]}) {
    EXPECT_EQ(Send(message), (Message{ReplyOpcode(message[0]), kStatusDone})) << int(message[0]);
  }
  ASSERT_NE(brick.Memory().Code(0, DefinitionKind::Task, 2), nullptr);
  EXPECT_EQ(*brick.Memory().Code(0, DefinitionKind::Task, 2), code);
}

// Foreign byte code as task 0: what the brick cannot run ends the task and is told with its bytes;
// its neighbours in range run. A jump out of the code is told at the jump.
TEST_F(FirmwareTest, AnOperandOutOfRangeIsAnInstructionTheBrickCannotRun) {
  // When runs is true the instruction must be carried out without complaint; otherwise it must be
  // told as one the brick cannot run. The name only serves to identify the case in a failure
  // message.
  struct ForeignCase {
    const char* name;
    ByteCode code;
    bool runs;
  };
  // Where possible a limit is tested from both sides: timer 3 and 4, variable 31 and 32, power 7
  // and 8, 23:59 and 24:00. Calling subroutine 7 runs though none is loaded, because its number is
  // in range; 8 is refused for the number itself. The short jumps stand alone in two bytes of
  // code, so neither target exists. The case cut off by the end has three of the five bytes that
  // 0x14 needs.
  const ForeignCase cases[]{
      {"clear timer 3", {0xA1, 0x03}, true},
      {"clear timer 4", {0xA1, 0x04}, false},
      {"clear timer 127", {0xA1, 0x7F}, false},
      {"an unknown opcode", {0x01}, false},
      {"cut off by the end of the code", {0x14, 0x00, 0x02}, false},
      {"variable 31", {0x14, 0x1F, 0x02, 0x34, 0x12}, true},
      {"variable 32", {0x14, 0x20, 0x02, 0x00, 0x00}, false},
      {"timer 4 as a source", {0x14, 0x00, 0x01, 0x04, 0x00}, false},
      {"source 5", {0x14, 0x00, 0x05, 0x00, 0x00}, false},
      {"add a sensor", {0x24, 0x00, 0x09, 0x00, 0x00}, false},
      {"absolute value of a sensor", {0x74, 0x00, 0x09, 0x00, 0x00}, false},
      {"and with variable 32", {0x84, 0x00, 0x00, 0x20, 0x00}, false},
      {"power 7", {0x13, 0x07, 0x02, 0x07}, true},
      {"power 8", {0x13, 0x07, 0x02, 0x08}, false},
      {"power of motor bit 3", {0x13, 0x08, 0x02, 0x00}, false},
      {"power from variable 31", {0x13, 0x01, 0x00, 0x1F}, true},
      {"power from variable 32", {0x13, 0x01, 0x00, 0x20}, false},
      {"power from a timer", {0x13, 0x01, 0x01, 0x00}, false},
      {"motors on", {0x21, 0x87}, true},
      {"motors with action bits 11", {0x21, 0xC1}, false},
      {"motors with motor bit 3", {0x21, 0x88}, false},
      {"direction with action bits 11", {0xE1, 0xC1}, false},
      {"clear sensor 3", {0xD1, 0x03}, false},
      {"sensor type 5", {0x32, 0x00, 0x05}, false},
      {"sensor mode rotation", {0x42, 0x02, 0xE0}, true},
      {"sensor mode a0", {0x42, 0x00, 0xA0}, false},
      {"sensor mode with low bits", {0x42, 0x00, 0x21}, false},
      {"sound 6", {0x51, 0x06}, false},
      {"start task 10", {0x71, 0x0A}, false},
      {"stop task 10", {0x81, 0x0A}, false},
      {"call subroutine 7, not there", {0x17, 0x07}, true},
      {"call subroutine 8", {0x17, 0x08}, false},
      {"wait for a timer", {0x43, 0x01, 0x00, 0x00}, false},
      {"wait random -1", {0x43, 0x04, 0xFF, 0xFF}, false},
      {"set the clock to 23:59", {0x22, 0x17, 0x3B}, true},
      {"set the clock to 24:00", {0x22, 0x18, 0x00}, false},
      {"set the clock to 0:60", {0x22, 0x00, 0x3C}, false},
      {"display source 7", {0x33, 0x07, 0x00, 0x00}, false},
      {"send message from variable 32", {0xB2, 0x00, 0x20}, false},
      {"infrared range 2", {0x31, 0x02}, false},
      {"a data log of -1 entries", {0x52, 0xFF, 0xFF}, false},
      {"log sensor 3", {0x62, 0x09, 0x03}, false},
      {"test head with bits 4-5", {0x85, 0x30, 0x02, 0x00, 0x00, 0x00, 0x00}, false},
      {"test second source 5", {0x85, 0x02, 0x05, 0x00, 0x00, 0x00, 0x00}, false},
      {"test first variable 32", {0x85, 0x00, 0x02, 0x20, 0x00, 0x00, 0x00}, false},
      {"test forward 128", {0x85, 0x02, 0x02, 0x00, 0x00, 0x01, 0x80}, false},
      {"loop counter 3", {0x82, 0x03, 0x05}, false},
      {"loop forward 128", {0x37, 0x80}, false},
      {"jump past the end", {0x27, 0x7F}, false},
      {"jump before the start", {0x27, 0x85}, false},
      {"jump far past the end", {0x72, 0x00, 0x01}, false},
  };
  for (const ForeignCase& c : cases) {
    // Each case gets its own plant and brick, since the list of refusals, the sounds and the motor
    // changes only grow and would carry over from one case to the next.
    FixedPlant fresh;
    VirtualBrick foreign(fresh);
    ASSERT_EQ(foreign.Receive(StartDownloadMessage(DefinitionKind::Task, 0, c.code.size())),
              (Message{0xDA, kStatusDone}));
    // Every case is short enough for a single block, and a single block is also the last, so it
    // has number 0.
    ASSERT_EQ(foreign.Receive(DownloadBlockMessage(0, c.code)), (Message{0xBA, kStatusDone}));
    foreign.Run();
    foreign.Advance(1s);
    // Holds for both kinds of case: a task that runs its one instruction then reaches the end of
    // its code, and a refused instruction ends the task at once.
    EXPECT_FALSE(foreign.AnyTaskRunning()) << c.name;
    EXPECT_EQ(BrokenBound(foreign), "") << c.name;
    if (c.runs) {
      EXPECT_TRUE(foreign.CannotRuns().empty()) << c.name;
      continue;
    }
    ASSERT_EQ(foreign.CannotRuns().size(), 1U) << c.name;
    const CannotRun& refused = foreign.CannotRuns()[0];
    // A refused case holds one instruction and nothing else, so the bytes told must equal the
    // whole code, even when the end cut it short.
    EXPECT_EQ(refused.bytes, c.code) << c.name;
    EXPECT_EQ(refused.task, 0) << c.name;
    EXPECT_EQ(refused.address, 0U) << c.name;
    // Nothing of the instruction was carried out.
    EXPECT_TRUE(foreign.Sounds().empty() && fresh.changes.empty()) << c.name;
  }
}

// In a subroutine, the task ends where the subroutine holds the instruction.
TEST_F(FirmwareTest, AnInstructionASubroutineCannotRunEndsItsTask) {
  // The subroutine plays sound 0 in its first two bytes and then tries to clear timer 127. The
  // task that calls it would play sound 1 afterwards, so that sound would betray a task that went
  // on.
  ASSERT_EQ(Download(DefinitionKind::Subroutine, 2, {0x51, 0x00, 0xA1, 0x7F}),
            (std::vector<int>{0, 0}));
  ASSERT_EQ(Download(DefinitionKind::Task, 0, {0x17, 0x02, 0x51, 0x01}), (std::vector<int>{0, 0}));
  brick.Run();
  brick.Advance(1s);
  ASSERT_EQ(brick.CannotRuns().size(), 1U);
  const CannotRun& refused = brick.CannotRuns()[0];
  EXPECT_EQ(refused.task, 0);
  EXPECT_EQ(refused.subroutine, 2);
  // The address counts from the start of the subroutine, not of the task: the refused instruction
  // follows the two bytes of the sound. The calling task is named beside it.
  EXPECT_EQ(refused.address, 2U);
  EXPECT_EQ(refused.bytes, (ByteCode{0xA1, 0x7F}));
  ASSERT_EQ(brick.Sounds().size(), 1U);  // the task did not go on after the call
  EXPECT_EQ(brick.Sounds()[0].sound, 0);
}

// A message whose operand is out of range is not carried out and gets no reply, as a message the
// brick does not know; it is told with its bytes.
TEST_F(FirmwareTest, AMessageWithAnOperandOutOfRangeGetsNoReply) {
  // Most limits are those that byte code has: motor bit 3, power 8, variable 32, source 5, timer
  // 4. Slot 5 in 0x91 is tested here as a message. No two of these are equal, and each is one
  // fault in an otherwise well-formed message.
  const Message refused[]{
      {0x13, 0x08, 0x02, 0x00},
      {0x13, 0x01, 0x02, 0x08},
      {0x14, 0x20, 0x02, 0x00, 0x00},
      {0x21, 0xC1},
      {0xE1, 0x41 | 0x08},
      {0x51, 0x06},
      {0x71, 0x0A},
      {0x81, 0x0A},
      {0x32, 0x03, 0x00},
      {0x42, 0x00, 0xA0},
      {0xD1, 0x03},
      {0x91, 0x05},
      {0x12, 0x00, 0x20},
      {0x12, 0x05, 0x00},
      {0x12, 0x01, 0x04},
  };
  std::size_t told = 0;
  for (const Message& message : refused) {
    EXPECT_EQ(Send(message), std::nullopt) << int(message[0]);
    // Checked inside the loop so that each message is shown to add exactly one entry; a total at
    // the end could hide one told twice and another not at all.
    ASSERT_EQ(brick.CannotRuns().size(), ++told) << int(message[0]);
    // -1 stands for no task: the operand came in a message, not from running code.
    EXPECT_EQ(brick.CannotRuns().back().task, -1);
    EXPECT_EQ(brick.CannotRuns().back().bytes, message);
    EXPECT_EQ(Send({0x10}), (Message{0xEF}));  // no repeat between two of them
  }
  EXPECT_EQ(brick.SelectedSlot(), 0);
  EXPECT_TRUE(brick.Sounds().empty() && plant.changes.empty());
  EXPECT_EQ(BrokenBound(brick), "");
}

// Every instruction of the byte code with every value 0-255 in each operand byte (the others 0),
// and in all of them at once: as a task and, where the brick takes it, as a message. Under the
// sanitizers nothing may touch memory outside the brick's state; the state keeps its bounds; a
// message is either answered or told as one the brick cannot run.
TEST(ForeignByteCodeTest, EveryInstructionWithEveryOperandValueKeepsTheBrickInBounds) {
  int instructions = 0;
  for (int opcode = 0; opcode < 256; ++opcode) {
    const InstructionInfo* info = FindInstruction(static_cast<std::uint8_t>(opcode));
    // Byte values that are no instruction are passed over here; the count at the end guards
    // against passing over too many.
    if (info == nullptr) continue;
    ++instructions;
    const auto operandBytes = static_cast<std::size_t>(InstructionSize(info->opcode) - 1);
    // Round 0 puts the value into all operand bytes together, round n into byte n only. An
    // instruction with two operand bytes thus gets three rounds of 256 programs; one without
    // operands is run 256 times unchanged.
    for (std::size_t varied = 0; varied <= operandBytes; ++varied) {
      for (int value = 0; value < 256; ++value) {
        ByteCode code(operandBytes + 1, 0);
        code[0] = static_cast<std::uint8_t>(opcode);
        for (std::size_t at = 1; at <= operandBytes; ++at) {
          if (varied == 0 || at == varied) code[at] = static_cast<std::uint8_t>(value);
        }
        // A new brick for every program keeps the result independent of what earlier values left
        // behind, so a failure can be repeated from the three numbers it prints.
        FixedPlant plant;
        VirtualBrick brick(plant);
        brick.Receive(StartDownloadMessage(DefinitionKind::Task, 0, code.size()));
        brick.Receive(DownloadBlockMessage(0, code));
        brick.Run();
        // Simulated time is limited, so a program that jumps to itself for ever cannot hang the
        // test.
        brick.Advance(200ms);
        ASSERT_EQ(BrokenBound(brick), "") << opcode << " " << varied << " " << value;
        if (IsDirectInstruction(info->opcode)) {
          // Taken after the task has run, because the same bytes may already have been told as a
          // refusal there; only an increase from here on belongs to the message.
          const std::size_t told = brick.CannotRuns().size();
          const bool answered = brick.Receive(code).has_value();
          // Exactly one of the two must be true. A message both answered and told fails, and so
          // does one that is silently dropped.
          ASSERT_NE(answered, brick.CannotRuns().size() > told) << opcode << " " << value;
          ASSERT_EQ(BrokenBound(brick), "") << opcode << " " << varied << " " << value;
        }
      }
    }
  }
  // Pins the size of the instruction table. Should an entry disappear, the loop would simply skip
  // its opcode and still pass, with less tested than before.
  EXPECT_EQ(instructions, 38);
}

// Encode adds each instruction behind the bytes already there, so an instruction's address is the
// sum of the sizes before it. Tests with jumps rely on that.
ByteCode Assembled(std::initializer_list<Instruction> instructions) {
  ByteCode code;
  for (const Instruction& instruction : instructions) Encode(instruction, code);
  return code;
}

// One task goes once through instructions that the other tests use little, and the results are
// read afterwards. Waits count ticks of 10 ms and timers 100 ms: timer 0 is read after 50 + 30
// ticks, 800 ms, and gives 8; timer 1 was cleared after the first wait and gives 3.
TEST_F(FirmwareTest, RunsTheFurtherInstructionsOfTheFirmware) {
  using O = Opcode;
  const ByteCode code = Assembled({
      MakeInstruction(O::PlayTone, {440, 20}),
      MakeInstruction(O::ClearTimer, {0}),
      MakeInstruction(O::Wait, {C, 50}),
      MakeInstruction(O::ClearTimer, {1}),
      MakeInstruction(O::Wait, {C, 30}),
      MakeInstruction(O::SetVariable, {0, kSourceTimer, 0}),
      MakeInstruction(O::SetVariable, {1, kSourceTimer, 1}),
      MakeInstruction(O::SetClock, {1, 30}),
      MakeInstruction(O::SetVariable, {4, kSourceClock, 0}),
      MakeInstruction(O::AbsoluteValue, {5, C, -7}),
      MakeInstruction(O::SignOf, {6, C, -7}),
      MakeInstruction(O::SetVariable, {7, C, 12}),
      MakeInstruction(O::AndVariable, {7, C, 10}),
      MakeInstruction(O::OrVariable, {7, C, 1}),
      MakeInstruction(O::CreateDatalog, {2}),
      MakeInstruction(O::AddToDatalog, {C, 5}),
      MakeInstruction(O::AddToDatalog, {V, 7}),
      MakeInstruction(O::AddToDatalog, {V, 7}),
      MakeInstruction(O::Display, {V, 7}),
      MakeInstruction(O::SendMessage, {C, 42}),
      MakeInstruction(O::InfraredRange, {1}),
      MakeInstruction(O::PowerDownTime, {10}),
      MakeInstruction(O::ClearMessage, {}),
      MakeInstruction(O::PlaySound, {1}),
  });
  // Only the status of the start message is checked; a lost block would show in the results below.
  ASSERT_EQ(Download(DefinitionKind::Task, 0, code)[0], kStatusDone);
  brick.Run();
  brick.Advance(2s);
  const auto& v = brick.Variables();
  EXPECT_EQ(v[0], 8);  // each timer from its own clearing
  EXPECT_EQ(v[1], 3);
  // The clock was set to 1:30 and reads as minutes since midnight, 1 * 60 + 30.
  EXPECT_EQ(v[4], 90);
  EXPECT_EQ(v[5], 7);
  EXPECT_EQ(v[6], -1);
  // 12 and 10 is 8, and 8 or 1 is 9, so both operations and their order show in one value.
  EXPECT_EQ(v[7], 9);
  const BrickSettings& settings = brick.Settings();
  // The log was made for two entries and three were added. The third finds it full and is dropped,
  // without ending the task.
  EXPECT_EQ(settings.datalog, (std::vector<int>{5, 9}));
  // The display keeps the source and its argument, not the value 9 that variable 7 had at that
  // moment.
  EXPECT_EQ(settings.displaySource, V);
  EXPECT_EQ(settings.displayArgument, 7);
  EXPECT_EQ(settings.messagesSent, (std::vector<int>{42}));
  EXPECT_EQ(settings.infraredRange, 1);
  EXPECT_EQ(settings.powerDownMinutes, 10);
  ASSERT_EQ(brick.Sounds().size(), 2u);  // the task ran to its end
  EXPECT_EQ(brick.Sounds()[0].sound, kToneSound);
  EXPECT_EQ(brick.Sounds()[0].frequency, 440);
  // The tone's duration of 20 is in ticks of 10 ms.
  EXPECT_EQ(brick.Sounds()[0].duration, 200ms);
  EXPECT_EQ(brick.Sounds()[1].sound, 1);
}

// Two loop counters nested in one task: the inner one is pushed on the outer one and dropped when
// it runs out, so the outer count goes on.
TEST_F(FirmwareTest, LoopCountersNestAsAStack) {
  using O = Opcode;
  // Offsets count from the operand byte, one past the opcode: the loop at 3 leaves for 3 + 1 + 20
  // = 24 and the jump at 15 returns to 15 + 1 - 8 = 8. Address 24 is just behind the last byte,
  // where the task ends normally. Changing the size or order of any instruction means working out
  // all four offsets again.
  const ByteCode code = Assembled({
      MakeInstruction(O::SetLoopCounter, {2, 3}),    // 0
      MakeInstruction(O::LoopCounter, {20}),         // 3: out to 24
      MakeInstruction(O::SetLoopCounter, {2, 2}),    // 5
      MakeInstruction(O::LoopCounter, {8}),          // 8: out to 17
      MakeInstruction(O::AddToVariable, {2, C, 1}),  // 10
      MakeInstruction(O::Jump, {-8}),                // 15: back to 8
      MakeInstruction(O::AddToVariable, {3, C, 1}),  // 17
      MakeInstruction(O::Jump, {-20}),               // 22: back to 3
  });
  ASSERT_EQ(Download(DefinitionKind::Task, 0, code)[0], kStatusDone);
  brick.Run();
  brick.Advance(1s);
  EXPECT_FALSE(brick.AnyTaskRunning());
  // The outer body runs 3 times and the inner one twice in each, 3 * 2 = 6. If the inner counter
  // overwrote the outer one, these counts would not come out.
  EXPECT_EQ(brick.Variables()[3], 3);
  EXPECT_EQ(brick.Variables()[2], 6);
}

TEST_F(FirmwareTest, ADisplaysReadingCountsNoEdge) {
  ASSERT_TRUE(Send({0x42, 0x00, 0x40}));  // sensor 0 counts edges
  plant.raw[0] = 100;                     // the switch closes
  // SensorReading shows what the count would be now, including the edge just made, but does not
  // store it. That is why it falls back to 0 once the switch is open again.
  EXPECT_EQ(brick.SensorReading(0), 1);
  plant.raw[0] = 1023;  // and opens again before any task reads it
  EXPECT_EQ(brick.SensorReading(0), 0);
  EXPECT_EQ(brick.SensorValue(0), 0);
  plant.raw[0] = 100;
  // SensorValue is the reading that tasks use: it stores the edge. The next look by a display
  // gives the same 1 and must not count the closed switch a second time.
  EXPECT_EQ(brick.SensorValue(0), 1);
  EXPECT_EQ(brick.SensorReading(0), 1);
}

// Two tasks of 3000 bytes in different slots leave 144 of the 6144 bytes. A subroutine of 145 is
// therefore refused at its start message and one of 144 fits exactly.
TEST_F(FirmwareTest, MemoryHoldsAtMostItsLimitForAllSlotsTogether) {
  const ByteCode half(3000, 0x50);
  EXPECT_EQ(Download(DefinitionKind::Task, 0, half)[0], kStatusDone);
  channel.Send({0x91, 0x01});
  EXPECT_EQ(Download(DefinitionKind::Task, 0, half)[0], kStatusDone);
  EXPECT_EQ(Download(DefinitionKind::Subroutine, 0, ByteCode(145, 0x50))[0], kStatusNoMemory);
  EXPECT_EQ(Download(DefinitionKind::Subroutine, 0, ByteCode(144, 0x50))[0], kStatusDone);
  // Memory is full at this point, so this only works if the 3000 bytes of the task being replaced
  // count as free. Slot 1 is still selected.
  EXPECT_EQ(Download(DefinitionKind::Task, 0, ByteCode(3000, 0x50))[0],
            kStatusDone);  // replaces its own bytes
  EXPECT_EQ(brick.Memory().Used(), kProgramMemory);
}

TEST_F(FirmwareTest, TellsItsVersionsHighByteFirstOnlyToTheirKey) {
  // Two pairs of 16-bit numbers, 3.1 and 3.9, with the high byte first, whereas variables and
  // lengths in other messages travel low byte first.
  EXPECT_EQ(Send(VersionsMessage()),
            (Message{0xEA, 0x00, 0x03, 0x00, 0x01, 0x00, 0x03, 0x00, 0x09}));
  // A key with five other bytes and one that stops after four both stay unanswered; there is no
  // reply that says no.
  EXPECT_FALSE(Send({0x1D, 0x01, 0x03, 0x05, 0x07, 0x0C}));
  EXPECT_FALSE(Send({0x15, 0x01, 0x03, 0x05, 0x07}));
}

// Every part lies after the one before in the map's order, from the start of program memory.
TEST_F(FirmwareTest, ItsMemoryMapGivesEachPartItsLengthAndAPartNotThereNone) {
  // Puts parts into two slots with gaps between them, so the map has to show lengths of 7, 45 and
  // 6 as well as parts that are absent.
  Download(DefinitionKind::Subroutine, 1, ByteCode(7, 0x50));
  channel.Send({0x91, 0x02});
  Download(DefinitionKind::Task, 3, ByteCode(45, 0x50));
  // Task 0 makes a data log of 10 entries and fills one.
  Download(DefinitionKind::Task, 0, {0x52, 0x0A, 0x00, 0x62, 0x02, 0x05});
  // The data log exists only once task 0 has run, so the map must be asked for after this.
  brick.Run();
  brick.Advance(10ms);
  const std::optional<Message> reply = channel.Send({0x20}).payload;
  const std::optional<MemoryMap> map = MemoryMap::FromPayload(*reply);
  ASSERT_TRUE(map);
  const auto& entries = map->Entries();
  EXPECT_EQ(entries[0], kProgramStart);
  EXPECT_EQ(map->PartLength(0, DefinitionKind::Subroutine, 1), 7u);
  EXPECT_EQ(map->PartLength(2, DefinitionKind::Task, 3), 45u);
  EXPECT_EQ(map->PartLength(2, DefinitionKind::Task, 2), 0u);
  EXPECT_EQ(map->PartLength(0, DefinitionKind::Subroutine, 0), 0u);
  EXPECT_EQ(map->PartLength(2, DefinitionKind::Task, 0), 6u);
  // The log begins behind all programs: 7 + 45 + 6 = 58 bytes after the start of program memory.
  const std::uint16_t datalog = kProgramStart + 7 + 45 + 6;
  EXPECT_EQ(entries[MemoryMap::kDatalogStart], datalog);
  // An entry takes two bytes here. One is filled, so the next goes at +2, while the free memory
  // starts behind the whole space set aside for 10 entries, at +20.
  EXPECT_EQ(entries[MemoryMap::kDatalogNext], datalog + 2);
  EXPECT_EQ(entries[MemoryMap::kFreeStart], datalog + 20);
  // This is the address of the last usable byte, not the one after it, hence the - 1.
  EXPECT_EQ(entries[MemoryMap::kLastValid], kProgramStart + kProgramMemory - 1);
}

// A brick whose batteries were out too long: its ROM answers alive and the versions, firmware
// 0.0, and nothing else, so it takes no program.
TEST(FirmwareGone, AnswersAliveAndTheVersionsOnly) {
  FixedPlant plant;
  // The first pair is the ROM version, 3.1, and the second the firmware, where 0.0 means that none
  // is loaded.
  VirtualBrick brick(plant, {.versions = {3, 1, 0, 0}});
  EXPECT_EQ(brick.Receive({0x10}), Message{0xEF});
  EXPECT_EQ(brick.Receive(VersionsMessage()),
            (Message{0xEA, 0x00, 0x03, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}));
  // These requests are well formed, and a brick with firmware answers them. Among them are a start
  // of a download, a slot selection and a sound, whose absence of effect is checked after the
  // loop.
  for (const Message& request : std::vector<Message>{{0x30},
                                                     {0x20},
                                                     {0x91, 0x01},
                                                     {0x50},
                                                     {0x25, 0x00, 0x01, 0x00, 0x01, 0x00},
                                                     {0x51, 0x01},
                                                     {0x12, 0x02, 0x05}}) {
    EXPECT_FALSE(brick.Receive(request)) << int(request[0]);
  }
  EXPECT_EQ(brick.SelectedSlot(), 0);
  EXPECT_TRUE(brick.Sounds().empty());
}

// The virtual brick behind the compiling control, with code written as control operations.
class RunningTest : public ::testing::Test {
 protected:
  // The link is opened before each test body, as the control needs it for everything the tests
  // then ask of it.
  RunningTest() { Call(D::OpenLink); }

  std::int16_t Call(D dispId, std::vector<BrickArgument> arguments = {}) {
    return simulated.Control().Invoke(dispId, arguments);
  }
  // Sends the operations between the fitting begin and end calls, as a program using the control
  // would. Every begin other than BeginTask is closed as a subroutine, so only those two kinds may
  // be passed. The loop is emptied last, so that work the control left there is done before the
  // test runs the brick.
  void Define(D begin, std::int16_t number, const std::vector<BrickOperation>& operations) {
    Call(begin, {number});
    for (const BrickOperation& operation : operations) Call(operation.dispId, operation.arguments);
    Call(begin == D::BeginTask ? D::EndTask : D::EndSubroutine);
    loop.ProcessPendingMessages();
  }
  static BrickOperation Op(D dispId, std::vector<BrickArgument> arguments = {}) {
    return {dispId, std::move(arguments)};
  }
  static BrickOperation Set(std::int16_t variable, std::int16_t source, std::int16_t value) {
    return Op(D::SetVariable, {variable, source, value});
  }
  std::int16_t Var(int variable) const {
    return simulated.Brick().Variables()[static_cast<std::size_t>(variable)];
  }
  // Must stand above the station, which keeps a reference to it and so has to be built later and
  // destroyed earlier.
  mutable QueueHostLoop loop;
  BrickStation simulated{loop};
};

// Results are kept to 16 bits: 300 * 300 = 90000 becomes 90000 - 65536 = 24464, and -32768 / -1 =
// 32768 wraps back to -32768. -7 / 2 gives -3, not -4. Dividing by 0 leaves the variable unchanged
// and the task running.
TEST_F(RunningTest, ArithmeticWrapsAndDivisionTruncatesTowardZero) {
  struct Case {
    D operation;
    std::int16_t start;
    std::int16_t operand;
    std::int16_t result;
  };
  const std::vector<Case> cases{
      {D::AddToVariable, 32767, 1, -32768},   {D::SubtractFromVariable, -32768, 1, 32767},
      {D::MultiplyVariable, 300, 300, 24464}, {D::MultiplyVariable, -7, 3, -21},
      {D::DivideVariable, -7, 2, -3},         {D::DivideVariable, 7, -2, -3},
      {D::DivideVariable, 1234, 0, 1234},     {D::DivideVariable, -32768, -1, -32768},
      {D::SubtractFromVariable, 1, -360, 361}};
  std::vector<BrickOperation> operations;
  // Each case works in the variable of its own index, so one task can compute all of them and a
  // wrong result points to its case. This allows at most 32 cases.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto variable = static_cast<std::int16_t>(i);
    operations.push_back(Set(variable, C, cases[i].start));
    operations.push_back(Op(cases[i].operation, {variable, C, cases[i].operand}));
  }
  Define(D::BeginTask, 0, operations);
  simulated.Brick().Run();
  simulated.Brick().Advance(1s);
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(Var(static_cast<int>(i)), cases[i].result) << i;
}

// Each test's branch, run on the brick, against the same comparison in C++: the mirrored forms and
// the scratch variable for a big second constant must keep the meaning.
TEST_F(RunningTest, TestsTakeTheBranchTheirComparisonGives) {
  struct Case {
    std::vector<BrickOperation> setUp;  // variable 31 for the operand that is no constant
    std::vector<BrickArgument> test;
    bool holds;
  };
  std::vector<Case> cases;
  // Three relations, seven values of a, three of b and three forms give 189 cases. The values
  // include equal pairs (15, 300) and neighbours such as -1901 and -1900 or 15 and 16, where a
  // relation mirrored into the wrong one, with or without equality, would give another branch.
  for (std::int16_t relation : {kGreaterThan, kLessThan, kEqualTo}) {
    for (std::int16_t a : std::initializer_list<std::int16_t>{-1901, -1, 0, 15, 16, 300, 990}) {
      for (std::int16_t b : std::initializer_list<std::int16_t>{-1900, 15, 300}) {
        const bool holds = relation == kGreaterThan ? a > b
                           : relation == kLessThan  ? a < b
                                                    : a == b;
        const std::int16_t v31 = 31;
        // The same comparison is built with the variable first, with it second, and with two
        // constants. v31 names the variable, while its content is a in the first form and b in the
        // second.
        cases.push_back({{Set(31, C, a)}, {V, v31, relation, C, b}, holds});
        cases.push_back({{Set(31, C, b)}, {C, a, relation, V, v31}, holds});
        cases.push_back({{}, {C, a, relation, C, b}, holds});
      }
    }
  }
  // Each case sets its own result variable; 30 of them per run of task 0.
  constexpr std::size_t kPerRun = 30;
  for (std::size_t first = 0; first < cases.size(); first += kPerRun) {
    const std::size_t count = std::min(kPerRun, cases.size() - first);
    std::vector<BrickOperation> operations;
    for (std::size_t i = 0; i < count; ++i) {
      const Case& c = cases[first + i];
      const auto result = static_cast<std::int16_t>(i);
      operations.insert(operations.end(), c.setUp.begin(), c.setUp.end());
      // Both branches write, and neither writes the 0 that an untouched variable starts with, so
      // in the first run a test that took no branch at all would be noticed.
      for (const BrickOperation& operation :
           {Op(D::If, c.test), Set(result, C, 1), Op(D::Else), Set(result, C, 2), Op(D::EndIf)}) {
        operations.push_back(operation);
      }
    }
    Define(D::BeginTask, 0, operations);
    simulated.Brick().Run();
    simulated.Brick().Advance(1s);
    for (std::size_t i = 0; i < count; ++i) {
      EXPECT_EQ(Var(static_cast<int>(i)), cases[first + i].holds ? 1 : 2) << first + i;
    }
  }
}

TEST_F(RunningTest, CountedLoopsRunTheirBodyThatManyTimes) {
  // The counts for the variable loops are set directly on the brick, before the task is loaded and
  // started, so the loops must read them while running.
  Call(D::SetVariable, {std::int16_t{20}, C, std::int16_t{-3}});
  Call(D::SetVariable, {std::int16_t{21}, C, std::int16_t{5}});
  const auto counting = [](std::int16_t variable) {
    return Op(D::AddToVariable, {variable, C, std::int16_t{1}});
  };
  Define(D::BeginSubroutine, 0, {Op(D::Loop, {C, std::int16_t{3}}), counting(3), Op(D::EndLoop)});
  // The first loop has both other kinds of nesting in its body: an inner loop run 4 * 3 = 12 times
  // and a subroutine with its own loop of 3, called 4 times. 300 is a count that does not fit in
  // one byte.
  Define(D::BeginTask, 0,
         {Op(D::Loop, {C, std::int16_t{4}}), Op(D::Loop, {C, std::int16_t{3}}), counting(0),
          Op(D::EndLoop), Op(D::CallSubroutine, {std::int16_t{0}}), Op(D::EndLoop),
          Op(D::Loop, {V, std::int16_t{20}}), counting(1), Op(D::EndLoop),
          Op(D::Loop, {V, std::int16_t{21}}), counting(2), Op(D::EndLoop),
          Op(D::Loop, {C, std::int16_t{300}}), counting(4), Op(D::EndLoop)});
  simulated.Brick().Run();
  simulated.Brick().Advance(10s);
  EXPECT_FALSE(simulated.Brick().AnyTaskRunning());
  EXPECT_EQ(Var(0), 12);  // the loop counter outside, a scratch variable inside
  EXPECT_EQ(Var(3), 12);  // the subroutine's count leaves the task's loop counter alone
  EXPECT_EQ(Var(1), 0);   // a negative count runs nothing
  EXPECT_EQ(Var(2), 5);
  EXPECT_EQ(Var(4), 300);
}

// A constant count of 0 loops for ever, so each task settles into one add and one jump per round.
// Of 1001 instructions the first starts task 1; the other 1000 are shared equally, 500 to each
// task and half of those adds, which gives 250.
TEST_F(RunningTest, TasksTakeTurnsOneInstructionEachAtAConstantTime) {
  const std::vector<BrickOperation> counting{
      Op(D::Loop, {C, std::int16_t{0}}),
      Op(D::AddToVariable, {std::int16_t{0}, C, std::int16_t{1}}), Op(D::EndLoop)};
  Define(D::BeginTask, 0,
         {Op(D::StartTask, {std::int16_t{1}}), Op(D::Loop, {C, std::int16_t{0}}),
          Op(D::AddToVariable, {std::int16_t{1}, C, std::int16_t{1}}), Op(D::EndLoop)});
  Define(D::BeginTask, 1, counting);
  VirtualBrick& brick = simulated.Brick();
  brick.Run();
  // The time is stated in instruction times rather than milliseconds, so the expected counts hold
  // whatever the default speed is.
  brick.Advance(BrickDescription{}.instructionTime * 1001);
  EXPECT_EQ(brick.InstructionsRun(), 1001u);
  // Task 0: start, then add and jump in turn with task 1's add and jump.
  EXPECT_EQ(Var(1), 250);
  EXPECT_EQ(Var(0), 250);
}

TEST_F(RunningTest, SoundsQueueBehindTheOnePlaying) {
  Define(D::BeginTask, 0,
         {Op(D::PlaySystemSound, {std::int16_t{4}}), Op(D::PlaySystemSound, {std::int16_t{1}})});
  VirtualBrick& brick = simulated.Brick();
  brick.Run();
  brick.Advance(1s);
  ASSERT_EQ(brick.Sounds().size(), 2u);
  // The second sound is asked for while the first still plays. It must neither cut it off nor get
  // lost, but start at the very moment the first one ends.
  EXPECT_EQ(brick.Sounds()[1].start, brick.Sounds()[0].start + brick.Sounds()[0].duration);
}

TEST_F(RunningTest, WaitCountsTenMillisecondTicks) {
  Define(D::BeginTask, 0,
         {Op(D::Wait, {C, std::int16_t{30}}), Op(D::PlaySystemSound, {std::int16_t{0}}),
          Op(D::Wait, {V, std::int16_t{5}}), Op(D::PlaySystemSound, {std::int16_t{2}})});
  // Set after the task was loaded but before it runs: the second wait has to take its length, 20
  // ticks, from the variable when it is reached.
  Call(D::SetVariable, {std::int16_t{5}, C, std::int16_t{20}});
  VirtualBrick& brick = simulated.Brick();
  const SimTime start = brick.Now();
  brick.Run();
  // Time moves in many small steps on purpose. Waits must end at the exact time even though they
  // span hundreds of calls.
  for (int i = 0; i < 1000; ++i) brick.Advance(1ms);
  ASSERT_EQ(brick.Sounds().size(), 2u);
  const SimTime tick = BrickDescription{}.instructionTime;
  EXPECT_EQ(brick.Sounds()[0].start - start, 300ms);
  // The first wait ends at 30 * 10 = 300 ms and the sound is played right then. That instruction
  // takes one instruction time, after which the second wait begins and lasts 200 ms.
  EXPECT_EQ(brick.Sounds()[1].start - start, 300ms + tick + 200ms);
  EXPECT_FALSE(brick.AnyTaskRunning());
}

TEST_F(RunningTest, ASubroutineRunsInTheCallingTaskAndReturns) {
  Define(D::BeginSubroutine, 2, {Op(D::AddToVariable, {std::int16_t{0}, C, std::int16_t{5}})});
  Define(D::BeginTask, 0,
         {Op(D::CallSubroutine, {std::int16_t{2}}), Op(D::CallSubroutine, {std::int16_t{2}}),
          Set(1, V, 0)});
  simulated.Brick().Run();
  simulated.Brick().Advance(1s);
  EXPECT_EQ(Var(0), 10);
  // The task copies variable 0 after the second call, so 10 shows that it waited for both calls to
  // return; had it gone on at once, the copy would hold less.
  EXPECT_EQ(Var(1), 10);
}

// Task 1 adds 1 and then waits a full second. Task 0 starts it again after 100 ms, in the middle
// of that wait, so a count of 2 can only come from running from the beginning again. Task 2 never
// ends by itself and shows that HaltAll reaches tasks other than its own.
TEST_F(RunningTest, StartingARunningTaskRestartsItAndStopAllEndsEveryTask) {
  Define(D::BeginTask, 1,
         {Op(D::AddToVariable, {std::int16_t{0}, C, std::int16_t{1}}),
          Op(D::Wait, {C, std::int16_t{100}})});
  Define(D::BeginTask, 2, {Op(D::Loop, {C, std::int16_t{0}}), Op(D::EndLoop)});
  Define(D::BeginTask, 0,
         {Op(D::StartTask, {std::int16_t{2}}), Op(D::StartTask, {std::int16_t{1}}),
          Op(D::Wait, {C, std::int16_t{10}}), Op(D::StartTask, {std::int16_t{1}}),
          Op(D::Wait, {C, std::int16_t{10}}), Op(D::HaltAll)});
  VirtualBrick& brick = simulated.Brick();
  brick.Run();
  // Enough for task 0's two waits of 100 ms and the HaltAll, but shorter than task 1's wait, so
  // that task cannot have ended in the ordinary way.
  brick.Advance(300ms);
  EXPECT_EQ(Var(0), 2);
  EXPECT_FALSE(brick.AnyTaskRunning());
  ASSERT_EQ(brick.StopAlls().size(), 1u);
  EXPECT_EQ(brick.StopAlls()[0].task, 0);
}

// Definitions go to the slot selected at the time, so the same task number is filled twice with
// different values, 100 in slot 0 and 103 in slot 3.
TEST_F(RunningTest, RunStartsTaskZeroOfTheSelectedSlot) {
  Call(D::SelectProgram, {std::int16_t{0}});
  Define(D::BeginTask, 0, {Set(0, C, 100)});
  Call(D::SelectProgram, {std::int16_t{3}});
  Define(D::BeginTask, 0, {Set(0, C, 103), Set(1, kSourceProgramSlot, 0)});
  VirtualBrick& brick = simulated.Brick();
  brick.Run();
  brick.Advance(10ms);
  EXPECT_EQ(Var(0), 103);
  // A program reads its slot counted from 0, the same number that SelectProgram was given.
  EXPECT_EQ(Var(1), 3);
  // Going back shows that loading slot 3 left the program in slot 0 intact. Variable 0 held 103
  // until this run wrote 100.
  Call(D::SelectProgram, {std::int16_t{0}});
  brick.Run();
  brick.Advance(10ms);
  EXPECT_EQ(Var(0), 100);
}

}  // namespace
}  // namespace zevo::test
