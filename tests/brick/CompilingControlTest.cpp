// SPDX-License-Identifier: GPL-3.0-or-later
// The compiling control over a scripted link: direct messages, downloads with the toggle rule,
// outcomes through the host loop, link failures, refusals that send nothing, and the link probes.
#include "brick/CompilingControl.h"

#include <gtest/gtest.h>

#include <deque>

#include "CompilerTestSupport.h"
#include "brick/PortLinks.h"
#include "brick/QueueHostLoop.h"
#include "host/ActionError.h"

namespace zevo::test {
namespace {

using D = DispId;
constexpr std::int16_t C = kSourceConstant;

// A scripted answer: none at all (for the fault given), one with a wrong opcode, or the right
// opcode with a payload, answered in the message's other form after some retries.
struct Scripted {
  enum Kind { NoReply, WrongOpcode, Payload } kind = Payload;
  Message payload;
  LinkFault fault = LinkFault::NoBrick;
  int retries = 0;
};

// The fault stays at its default NoBrick, which a download reports as kDownloadNoReply.
const Scripted kNoReply{Scripted::NoReply, {}};
const Scripted kNoTower{Scripted::NoReply, {}, LinkFault::NoTower};
const Scripted kGarbled{Scripted::NoReply, {}, LinkFault::BadReply};
const Scripted kWrongOpcode{Scripted::WrongOpcode, {0}};
const Scripted kOtherFormAfterFiveTries{Scripted::Payload, {}, LinkFault::None, 5};

Scripted Status(std::uint8_t status) {
  return {Scripted::Payload, {status}};
}

// The low byte goes first: 9000 is 0x2328 and becomes 28 23, the same bytes that Transact gives
// when nothing is scripted.
Scripted Word(int value) {
  return {Scripted::Payload,
          {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)}};
}

// Answers every message as a brick in good order would (opcode complemented, status 0, a battery
// of 9000 mV), unless an answer is scripted for it; records what was sent.
class ScriptedLink : public Link {
 public:
  std::optional<Message> Transact(const Message& request) override {
    // Recorded before the answer is chosen, so messages that get no reply or a wrong one are
    // listed too.
    sent.push_back(Hex(request));
    fault = LinkFault::None;
    retries = 0;
    // A right reply starts with the complement of the opcode as sent, toggle bit included: 10 is
    // answered with ef and 18 with e7.
    Message reply{static_cast<std::uint8_t>(~request[0])};
    if (scripted.empty()) {
      const std::uint8_t base = BaseOpcode(request[0]);
      // The start of a task (25), the start of a subroutine (35) and a block (45) are answered
      // with a status byte. Comparing the base opcode gives the toggled form of a block, 4d, the
      // same answer as 45.
      if (base == 0x25 || base == 0x35 || base == 0x45) reply.push_back(0);
      if (base == 0x30) reply.insert(reply.end(), {0x28, 0x23});
      return reply;
    }
    const Scripted answer = scripted.front();
    // Each message uses up one scripted answer; once the queue is empty, the replies in good order
    // resume.
    scripted.pop_front();
    fault = answer.fault;
    retries = answer.retries;
    if (answer.kind == Scripted::NoReply) return std::nullopt;
    // More than three retries stand for a message that got through only in its other form, so the
    // reply complements that form: 51 is answered with a6 instead of ae.
    if (retries > 3) reply[0] ^= kToggleBit;
    // The request's own opcode can never pass as a right reply, since a right one is complemented.
    if (answer.kind == Scripted::WrongOpcode) reply[0] = request[0];
    reply.insert(reply.end(), answer.payload.begin(), answer.payload.end());
    return reply;
  }
  LinkFault Fault() const override { return fault; }
  int Retries() const override { return retries; }

  std::vector<std::string> sent;
  LinkFault fault = LinkFault::None;
  int retries = 0;
  std::deque<Scripted> scripted;
};

struct Outcome {
  std::int16_t errorCode;
  std::int16_t downloadNo;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Keeps the events in the order they arrive, so a test can see both what was reported and that
// nothing came before the loop ran.
class OutcomeSink : public BrickEvents {
 public:
  void OnRetransmitInfo(std::int16_t retransmitCount) override {
    retransmits.push_back(retransmitCount);
  }
  void OnDownloadDone(std::int16_t errorCode, std::int16_t downloadNo) override {
    outcomes.push_back({errorCode, downloadNo});
  }
  std::vector<Outcome> outcomes;
  std::vector<std::int16_t> retransmits;
};

// Puts the control between a scripted link and a recording sink. Call passes an operation to
// Invoke, whose messages reach the link during the call, while events wait in the loop until
// ProcessPendingMessages hands them to the sink. The members are declared in the order they depend
// on each other: the control comes last, so what it refers to is built before it and destroyed
// after it.
class CompilingControlTest : public ::testing::Test {
 protected:
  CompilingControlTest() { control.SetEventSink(&sink); }

  std::int16_t Call(D dispId, std::vector<BrickArgument> arguments = {}) {
    return control.Invoke(dispId, arguments);
  }
  void Open() { ASSERT_EQ(Call(D::OpenLink), 1); }

  ScriptedLink link;
  QueueHostLoop loop;
  OutcomeSink sink;
  CompilingControl control{loop, [this](int port) { return port == 1 ? &link : nullptr; }};
};

TEST_F(CompilingControlTest, OnlyPortOneOpens) {
  control.SetProperty(PropertyId::ComPortNo, 2);
  EXPECT_EQ(Call(D::OpenLink), 0);
  EXPECT_EQ(Call(D::BrickAlive), 0);
  control.SetProperty(PropertyId::ComPortNo, 1);
  EXPECT_EQ(Call(D::OpenLink), 1);
  EXPECT_EQ(Call(D::BrickAlive), 1);
  // The BrickAlive made while no link was open sent nothing, so the single message comes from the
  // call after port 1 was opened.
  EXPECT_EQ(link.sent, (std::vector<std::string>{"10"}));
}

// The window binds a port anew: the next OpenLink reaches the new link, never the one it replaced.
TEST(CompilingControlPorts, APortBoundAnewLeadsToItsNewLink) {
  QueueHostLoop loop;
  ScriptedLink first;
  ScriptedLink second;
  // The control's function captures this pointer by reference, so assigning it anew changes what
  // the next OpenLink receives while the control stays the same.
  Link* bound = &first;
  CompilingControl control(loop, [&](int) { return bound; });
  ASSERT_EQ(control.Invoke(D::OpenLink, {}), 1);
  ASSERT_EQ(control.Invoke(D::BrickAlive, {}), 1);
  bound = &second;
  ASSERT_EQ(control.Invoke(D::OpenLink, {}), 1);
  ASSERT_EQ(control.Invoke(D::BrickAlive, {}), 1);
  EXPECT_EQ(first.sent, (std::vector<std::string>{"10"}));
  // A new link starts without the toggle state of the one before.
  EXPECT_EQ(second.sent, (std::vector<std::string>{"10"}));
}

// A port bound anew to the same link is another binding: its channel starts afresh, though the
// link sits at the address of the one before.
TEST(CompilingControlPorts, APortBoundAgainToTheSameLinkStartsAFreshChannel) {
  QueueHostLoop loop;
  ScriptedLink virtualLink;
  PortLinks ports(&virtualLink, [](const std::string&, Phrase&) { return nullptr; });
  CompilingControl control(loop, [&](int port) { return ports.Open(port); });
  ASSERT_EQ(control.Invoke(D::OpenLink, {}), 1);
  ASSERT_EQ(control.Invoke(D::BrickAlive, {}), 1);
  ports.Bind(kFirstPort, {});
  ports.Bind(kFirstPort, {PortBinding::Virtual, {}});
  ASSERT_EQ(control.Invoke(D::OpenLink, {}), 1);
  ASSERT_EQ(control.Invoke(D::BrickAlive, {}), 1);
  // A channel that carried on would send the repeated opcode in its toggled form, 18, so a second
  // plain 10 shows the fresh start.
  EXPECT_EQ(virtualLink.sent, (std::vector<std::string>{"10", "10"}));
}

// A tower's device that went away is opened afresh by the next transfer, which then reaches it.
TEST(CompilingControlPorts, ADeviceThatWentAwayIsOpenedAfreshByTheNextTransfer) {
  QueueHostLoop loop;
  // These pointers only watch the links, which PortLinks owns. The first may no longer be valid
  // once the device is opened afresh, so the checks at the end read only the second.
  std::vector<ScriptedLink*> opened;
  PortLinks ports(nullptr, [&](const std::string&, Phrase&) -> std::unique_ptr<Link> {
    auto link = std::make_unique<ScriptedLink>();
    opened.push_back(link.get());
    return link;
  });
  ports.Bind(kFirstPort, {PortBinding::Device, "/dev/ttyUSB0"});
  CompilingControl control(loop, [&](int port) { return ports.Open(port); });
  ASSERT_EQ(control.Invoke(D::OpenLink, {}), 1);
  opened.back()->scripted.push_back({Scripted::NoReply, {}, LinkFault::DeviceGone});
  EXPECT_EQ(control.Invoke(D::BrickAlive, {}), 0);
  ASSERT_EQ(control.Invoke(D::OpenLink, {}), 1);
  EXPECT_EQ(control.Invoke(D::BrickAlive, {}), 1);
  // One entry comes from the first OpenLink and one from the OpenLink after the failure, so the
  // lost device was really opened a second time.
  ASSERT_EQ(opened.size(), 2U);
  EXPECT_EQ(opened[1]->sent, (std::vector<std::string>{"10"}));
}

TEST_F(CompilingControlTest, OperationsOutsideADefinitionAreDirectMessagesToggledWhenRepeated) {
  Open();
  EXPECT_EQ(Call(D::SetVariable, {std::int16_t{2}, C, std::int16_t{14}}), 1);
  EXPECT_EQ(Call(D::SetVariable, {std::int16_t{1}, C, std::int16_t{0}}), 1);
  EXPECT_EQ(Call(D::SelectProgram, {std::int16_t{2}}), 1);
  EXPECT_EQ(Call(D::PlaySystemSound, {std::int16_t{3}}), 1);
  EXPECT_EQ(Call(D::PlaySystemSound, {std::int16_t{3}}), 1);
  EXPECT_EQ(Call(D::PlaySystemSound, {std::int16_t{3}}), 1);
  EXPECT_EQ(Call(D::HaltAll), 1);
  // A message is toggled when its opcode repeats the one just before, whatever its arguments: the
  // second SetVariable goes out as 1c although its values differ. Three equal sounds alternate 51,
  // 59, 51, and the 50 after them is plain because the opcode changed.
  EXPECT_EQ(link.sent, (std::vector<std::string>{"14 02 02 0e 00", "1c 01 02 00 00", "91 02",
                                                 "51 03", "59 03", "51 03", "50"}));
}

TEST_F(CompilingControlTest, AWrongOrMissingReplyMakesADirectMessageFalse) {
  Open();
  // Both failures show as a return value of 0, not as an ActionError; exceptions are for calls the
  // control refuses before sending.
  link.scripted = {kWrongOpcode, kNoReply};
  EXPECT_EQ(Call(D::BrickAlive), 0);
  EXPECT_EQ(Call(D::PlaySystemSound, {std::int16_t{1}}), 0);
}

TEST_F(CompilingControlTest, AMessageAnsweredInItsOtherFormTogglesTheNextAndCountsItsRetries) {
  Open();
  link.scripted = {kOtherFormAfterFiveTries};
  EXPECT_EQ(Call(D::PlaySystemSound, {std::int16_t{3}}), 1);
  EXPECT_EQ(Call(D::PlaySystemSound, {std::int16_t{3}}), 1);
  // The first message was answered as 59, so the next differs from it by going out as 51; after an
  // ordinary answer it would have been 59.
  EXPECT_EQ(link.sent, (std::vector<std::string>{"51 03", "51 03"}));
  loop.ProcessPendingMessages();
  EXPECT_EQ(sink.retransmits, (std::vector<std::int16_t>{5}));
}

TEST_F(CompilingControlTest, OperationsWithoutADirectMessageAreRefusedOutsideADefinition) {
  Open();
  for (D dispId : {D::Wait, D::If, D::EndIf, D::CallSubroutine, D::AddToVariable}) {
    const std::optional<OperationInfo> info = FindOperation(static_cast<int>(dispId));
    // The list is filled to the length the operation table gives, so the refusal cannot come from
    // a wrong number of arguments, which throws ActionError as well.
    std::vector<BrickArgument> arguments(static_cast<std::size_t>(info->argumentCount),
                                         std::int16_t{0});
    EXPECT_THROW(control.Invoke(dispId, arguments), ActionError) << info->name;
  }
  EXPECT_THROW(Call(D::EndTask), ActionError);
  EXPECT_THROW(Call(D::SetPower, {std::string("0"), kSourceSensor, std::int16_t{1}}), ActionError);
  // MotorsOn takes its motor list as a string, so a number does not match its parameters.
  EXPECT_THROW(Call(D::MotorsOn, {std::int16_t{2}}), ActionError);
  EXPECT_TRUE(link.sent.empty());
}

struct ImmediateRefusalCase {
  const char* name;
  std::vector<BrickOperation> before;  // accepted calls that lead up to the refused one
  BrickOperation refused;
  const char* message;
};

// Names the case in test listings.
void PrintTo(const ImmediateRefusalCase& c, std::ostream* out) {
  *out << c.name;
}

// Runs the same checks for each row of the table below; a row needs a control of its own because
// some rows leave a definition open first.
class ImmediateRefusal : public ::testing::TestWithParam<ImmediateRefusalCase> {};

// Each call the control refuses outright says which call and why, and sends nothing.
TEST_P(ImmediateRefusal, SaysWhichCallAndWhy) {
  const ImmediateRefusalCase& c = GetParam();
  ScriptedLink link;
  QueueHostLoop loop;
  CompilingControl control{loop, [&link](int) { return &link; }};
  ASSERT_EQ(control.Invoke(D::OpenLink, {}), 1);
  // These calls have to be accepted: an ActionError thrown here lies outside the try block and
  // fails the test.
  for (const BrickOperation& call : c.before) control.Invoke(call.dispId, call.arguments);
  try {
    control.Invoke(c.refused.dispId, c.refused.arguments);
    // Reached only when Invoke did not throw; FAIL records the failure and leaves the test.
    FAIL() << "accepted";
  } catch (const ActionError& error) {
    EXPECT_EQ(std::string(error.what()), c.message);
    // An empty list means that no part of the message is a fixed English sentence, so a window can
    // translate it except for names and numbers.
    EXPECT_EQ(VerbatimSentences(error.Text()), std::vector<std::string>{});
  }
  // This holds for rows with an open definition too, because beginning one sends nothing.
  EXPECT_TRUE(link.sent.empty());
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters and
// digits only, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(
    ControlRefuses, ImmediateRefusal,
    ::testing::Values(
        ImmediateRefusalCase{"UnknownOperation",
                             {},
                             Op(static_cast<D>(999)),
                             "The brick control has no operation with DispID 999"},
        ImmediateRefusalCase{"WrongArguments",
                             {},
                             Op(D::MotorsOn, {std::int16_t{2}}),
                             "MotorsOn was called with arguments that do not match its "
                             "parameters"},
        ImmediateRefusalCase{"BeginInsideADefinition",
                             {Op(D::BeginTask, {std::int16_t{1}})},
                             Op(D::BeginSubroutine, {std::int16_t{0}}),
                             "BeginSubroutine was called while Task 1 is still open; that "
                             "definition was dropped and nothing of it was sent"},
        ImmediateRefusalCase{"EndOfTheOtherKind",
                             {Op(D::BeginSubroutine, {std::int16_t{2}})},
                             Op(D::EndTask),
                             "EndTask was called while Subroutine 2 is still open; that "
                             "definition was dropped and nothing of it was sent"},
        ImmediateRefusalCase{"EndWithoutBegin",
                             {},
                             Op(D::EndSubroutine),
                             "EndSubroutine was called with no task or subroutine open"},
        ImmediateRefusalCase{"TaskOutOfRange",
                             {},
                             Op(D::BeginTask, {std::int16_t{10}}),
                             "BeginTask has task 10, which the brick cannot encode (0 to 9)"},
        ImmediateRefusalCase{"SubroutineOutOfRange",
                             {},
                             Op(D::BeginSubroutine, {std::int16_t{8}}),
                             "BeginSubroutine has subroutine 8, which the brick cannot encode "
                             "(0 to 7)"},
        ImmediateRefusalCase{"SlotOutOfRange",
                             {},
                             Op(D::SelectProgram, {std::int16_t{5}}),
                             "SelectProgram has program slot 5, which the brick cannot encode "
                             "(0 to 4)"},
        ImmediateRefusalCase{"SoundOutOfRange",
                             {},
                             Op(D::PlaySystemSound, {std::int16_t{6}}),
                             "PlaySystemSound has sound 6, which the brick cannot encode (0 to 5)"},
        ImmediateRefusalCase{"SensorTypeOutOfRange",
                             {},
                             Op(D::SetSensorType, {std::int16_t{0}, std::int16_t{9}}),
                             "SetSensorType has sensor type 9, which the brick cannot encode "
                             "(0 to 4)"},
        ImmediateRefusalCase{
            "OperandSourceOutOfRange",
            {},
            Op(D::SetVariable, {std::int16_t{1}, kSourceVariable, std::int16_t{40}}),
            "SetVariable has var 40, which the brick cannot encode (0 to 31)"},
        ImmediateRefusalCase{
            "SourceWithoutEncoding",
            {},
            Op(D::SetVariable, {std::int16_t{1}, std::int16_t{5}, std::int16_t{0}}),
            "SetVariable has source kind 5, which the brick has no encoding for"},
        ImmediateRefusalCase{"SourceNeedsScratch",
                             {},
                             Op(D::SetPower, {std::string("0"), kSourceSensor, std::int16_t{1}}),
                             "SetPower has source kind 9, which this place takes only inside a "
                             "task or subroutine (through a scratch variable)"},
        ImmediateRefusalCase{"MotorListWithoutEncoding",
                             {},
                             Op(D::MotorsOn, {std::string("3")}),
                             "MotorsOn has motor list \"3\", which the brick cannot encode "
                             "(digits 0 to 2, at least one)"},
        ImmediateRefusalCase{"OnlyInsideADefinition",
                             {},
                             Op(D::Wait, {C, std::int16_t{10}}),
                             "Wait can only be part of a task or subroutine"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(CompilingControlTest, ADefinitionIsSentAsStartAndNumberedBlocksAndReportedLater) {
  Open();
  Call(D::BeginTask, {std::int16_t{1}});
  for (int i = 0; i < 9; ++i) Call(D::SetVariable, {std::int16_t{0}, C, std::int16_t{10}});
  EXPECT_TRUE(link.sent.empty());
  // The 0 is no failure: the result of the transfer comes later through OnDownloadDone, with error
  // code 0 for success.
  EXPECT_EQ(Call(D::EndTask), 0);
  const std::string data = "14 00 02 0a 00 14 00 02 0a 00 14 00 02 0a 00 14 00 02 0a 00";
  // Nine operations of 5 bytes make 45, the 2d 00 in the start message. They go out in blocks of
  // 20, 20 and 5 bytes, numbered 1, 2 and, for the last one, 0. Each block holds its number and
  // length, low byte first, then the data and the low byte of the data's sum: 14 + 00 + 02 + 0a +
  // 00 is 20 in hex, and four times that is 80. The middle block is toggled because its opcode
  // repeats.
  EXPECT_EQ(link.sent, (std::vector<std::string>{
                           "25 00 01 00 2d 00", "45 01 00 14 00 " + data + " 80",
                           "4d 02 00 14 00 " + data + " 80", "45 00 00 05 00 14 00 02 0a 00 20"}));
  // All blocks have been sent by now, yet the outcome still waits in the loop.
  EXPECT_TRUE(sink.outcomes.empty());
  loop.ProcessPendingMessages();
  EXPECT_EQ(sink.outcomes, (std::vector<Outcome>{{0, 1}}));
  ASSERT_NE(control.SentCode(0, DefinitionKind::Task, 1), nullptr);
}

TEST_F(CompilingControlTest, AnEmptySubroutineIsOneEmptyLastBlock) {
  Open();
  Call(D::BeginSubroutine, {std::int16_t{3}});
  Call(D::EndSubroutine);
  // The start announces length 0, and a block with number 0, length 0 and sum 0 still follows to
  // end the transfer.
  EXPECT_EQ(link.sent, (std::vector<std::string>{"35 00 03 00 00 00", "45 00 00 00 00 00"}));
}

TEST_F(CompilingControlTest, TheBricksStatusOrALinkFailureIsTheErrorCode) {
  struct Case {
    std::deque<Scripted> replies;
    std::int16_t errorCode;
  };
  // An empty task needs two replies, the first for the start and the second for its only block. A
  // case with one entry therefore fails at the start, and one that begins with Status(0) fails at
  // the block.
  const std::vector<Case> cases{
      {{Status(1)}, 1},
      {{Status(2)}, 2},
      {{Status(0), Status(3)}, 3},
      {{Status(0), Status(6)}, 6},
      {{kNoReply}, kDownloadNoReply},
      {{Status(0), kNoTower}, kDownloadNoTower},
      {{kGarbled}, kDownloadBadReply},
      {{Status(0), kWrongOpcode}, kDownloadBadReply},
  };
  Open();
  for (const Case& c : cases) {
    link.scripted = c.replies;
    Call(D::BeginTask, {std::int16_t{4}});
    Call(D::EndTask);
  }
  // The outcomes of all cases have piled up in the loop and arrive in the order of the downloads,
  // so they can be compared by index.
  loop.ProcessPendingMessages();
  ASSERT_EQ(sink.outcomes.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(sink.outcomes[i], (Outcome{cases[i].errorCode, 4})) << i;
  }
  // Task 4 never got through, and code that did not arrive must not be listed as sent.
  EXPECT_EQ(control.SentCode(0, DefinitionKind::Task, 4), nullptr);
}

// A missing link does not stop a definition from being begun and ended; the failure arrives as an
// outcome carrying the subroutine's number.
TEST_F(CompilingControlTest, WithoutAnOpenLinkTheTransferFails) {
  Call(D::BeginSubroutine, {std::int16_t{2}});
  Call(D::EndSubroutine);
  loop.ProcessPendingMessages();
  EXPECT_EQ(sink.outcomes, (std::vector<Outcome>{{kDownloadNoLink, 2}}));
}

TEST_F(CompilingControlTest, ARefusedDefinitionSendsNothingAndTheNextOneGoesThrough) {
  Open();
  Call(D::BeginTask, {std::int16_t{1}});
  Call(D::SetVariable, {std::int16_t{0}, C, std::int16_t{1}});
  // This If has no EndIf, which comes to light only when EndTask compiles the whole definition,
  // before the first message.
  Call(D::If, {C, std::int16_t{1}, kEqualTo, C, std::int16_t{1}});
  EXPECT_THROW(Call(D::EndTask), ActionError);
  EXPECT_TRUE(link.sent.empty());
  // The refused EndTask must have closed the definition, or this BeginTask would be refused as
  // nested.
  Call(D::BeginTask, {std::int16_t{1}});
  Call(D::EndTask);
  loop.ProcessPendingMessages();
  EXPECT_EQ(sink.outcomes, (std::vector<Outcome>{{0, 1}}));
}

TEST_F(CompilingControlTest, DefinitionsDoNotNestAndEndsMustMatch) {
  Open();
  Call(D::BeginTask, {std::int16_t{1}});
  EXPECT_THROW(Call(D::BeginSubroutine, {std::int16_t{0}}), ActionError);
  // Accepted because the refused BeginSubroutine dropped the open task. The mismatched
  // EndSubroutine drops this one in turn, so the two calls after it are refused for their numbers
  // alone.
  Call(D::BeginTask, {std::int16_t{1}});
  EXPECT_THROW(Call(D::EndSubroutine), ActionError);
  EXPECT_THROW(Call(D::BeginTask, {std::int16_t{10}}), ActionError);
  EXPECT_THROW(Call(D::BeginSubroutine, {std::int16_t{8}}), ActionError);
  EXPECT_TRUE(link.sent.empty());
}

TEST_F(CompilingControlTest, ScratchVariablesOfTheSlotsOtherDefinitionsAreNotReused) {
  Open();
  // Sends a task whose loop count comes from variable 22 and returns its first instruction, which
  // copies the count into a scratch variable and so shows which one was taken. The slot must be
  // the one selected at the time, since SentCode looks the task up there.
  const auto sendCountedLoop = [this](std::int16_t task, int slot = 0) {
    Call(D::BeginTask, {task});
    Call(D::Loop, {kSourceVariable, std::int16_t{22}});
    Call(D::EndLoop);
    Call(D::EndTask);
    return Texts(*control.SentCode(slot, DefinitionKind::Task, task))[0];
  };
  EXPECT_EQ(sendCountedLoop(7), "set var 31, var 22");
  // Scratch variables are taken from 31 downwards, and task 7 in the same slot already holds 31.
  EXPECT_EQ(sendCountedLoop(8), "set var 30, var 22");
  EXPECT_EQ(sendCountedLoop(7), "set var 31, var 22");  // sent again: its own variable back
  Call(D::SelectProgram, {std::int16_t{1}});
  EXPECT_EQ(sendCountedLoop(8, 1), "set var 31, var 22");  // another slot never runs beside it
}

TEST_F(CompilingControlTest, LinkQueryAsksForALowBatteryAndLinkConfirmForEnoughToTransfer) {
  struct Case {
    int millivolts;
    std::int16_t query;
    std::int16_t confirm;
  };
  Open();
  for (const Case& c : {Case{9000, 0, 1}, Case{6999, 1, 1}, Case{6000, 1, 1}, Case{5999, 1, 0}}) {
    // LinkQuery and LinkConfirm each ask for the battery themselves, so the reading is scripted
    // twice.
    link.scripted = {Word(c.millivolts), Word(c.millivolts)};
    EXPECT_EQ(Call(D::LinkQuery), c.query) << c.millivolts;
    EXPECT_EQ(Call(D::LinkConfirm), c.confirm) << c.millivolts;
  }
  // Without a reading both answers take the cautious side: the battery counts as low and the
  // transfer is not confirmed.
  link.scripted = {kNoReply, kNoReply};
  EXPECT_EQ(Call(D::LinkQuery), 1);
  EXPECT_EQ(Call(D::LinkConfirm), 0);
}

}  // namespace
}  // namespace zevo::test
