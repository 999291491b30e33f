// SPDX-License-Identifier: GPL-3.0-or-later
// The serial link over scripted streams: echoes and replies that come, come late, come broken or
// not at all, the tries by kind of message, the reply wait that adapts, the message's time, the
// pause after a reply, a tower that does not echo, a device that goes away or never stops
// sending, and an interruption.
#include "brick/SerialLink.h"

#include <gtest/gtest.h>

#include "ScriptedPort.h"
#include "brick/MessageWords.h"

namespace zevo::test {
namespace {

using std::chrono::milliseconds;

Piece Echo(int afterMs = 0) {
  return {afterMs, [](const Message& written) { return EncodeFrame(written); }};
}

// The reply to the form written, with payload after its opcode.
Piece Reply(int afterMs, Message payload = {}) {
  return {afterMs, [payload](const Message& written) {
            Message reply = payload;
            reply.insert(reply.begin(), static_cast<std::uint8_t>(~written[0]));
            return EncodeFrame(reply);
          }};
}

// piece with its bytes changed by change.
Piece Changed(Piece piece, std::function<void(Bytes&)> change) {
  return {piece.afterMs, [piece, change](const Message& written) {
            Bytes bytes = piece.bytes(written);
            change(bytes);
            return bytes;
          }};
}

Piece Noise(int afterMs, Bytes bytes) {
  return {afterMs, [bytes](const Message&) { return bytes; }};
}

void DropByte(Bytes& bytes) {
  bytes.erase(bytes.begin() + 4);
}
void BreakComplement(Bytes& bytes) {
  bytes[4] = static_cast<std::uint8_t>(bytes[4] ^ 0x01);
}
void DropLeading55(Bytes& bytes) {
  bytes.erase(bytes.begin());
}
void BreakSum(Bytes& bytes) {
  const std::size_t sum = bytes.size() - 2;
  bytes[sum] = static_cast<std::uint8_t>(bytes[sum] + 1);
  bytes[sum + 1] = static_cast<std::uint8_t>(~bytes[sum]);
}

const Message kAlive{0x10};
const Message kBlock{0x45, 0x01, 0x00, 0x01, 0x00, 0x14, 0x14};
const Message kSound{0x51, 0x03};
const Message kBlockOfFF{0x45, 0x01, 0x00, 0x03, 0x00, 0xFF, 0x10, 0x33, 0x42};

struct LinkCase {
  const char* name;
  Message request;
  std::vector<Script> scripts;
  std::optional<Message> reply;
  LinkFault fault;
  int writes;
  int longestMs;  // the whole exchange takes no longer
};

TEST(SerialLinkTest, TellsEveryOutcomeOfScriptedStreams) {
  const Script answered{Echo(), Reply(40)};
  const Script echoOnly{Echo()};
  const std::vector<LinkCase> cases{
      {"echo and reply", kAlive, {answered}, Message{0xEF}, LinkFault::None, 1, 40},
      {"noise before the echo and the reply",
       kAlive,
       {{Noise(0, {0x00, 0x55, 0x13}), Echo(5), Noise(20, {0x55, 0xFF}), Reply(40)}},
       Message{0xEF},
       LinkFault::None,
       1,
       40},
      {"a byte of the reply lost, then a good reply",
       kAlive,
       {{Echo(), Changed(Reply(40), DropByte)}, answered},
       Message{0xE7},
       LinkFault::None,
       2,
       1100},
      {"the reply's complement broken every time", kAlive,
       std::vector<Script>(8, {Echo(), Changed(Reply(40), BreakComplement)}), std::nullopt,
       LinkFault::BadReply, 8, 10000},
      {"a bad sum, then a good reply",
       kAlive,
       {{Echo(), Changed(Reply(40), BreakSum)}, answered},
       Message{0xE7},
       LinkFault::None,
       2,
       1100},
      {"the reply's leading 55 lost",
       kAlive,
       {{Echo(), Changed(Reply(40), DropLeading55)}},
       Message{0xEF},
       LinkFault::None,
       1,
       40},
      {"the echo broken, the reply good",
       kAlive,
       {{Changed(Echo(), BreakComplement), Reply(40)}},
       Message{0xEF},
       LinkFault::None,
       1,
       40},
      {"the reply broken after the whole echo: the next try once the line is quiet",
       kBlock,
       {{Echo(), Changed(Reply(40, {0x00}), BreakComplement)}, {Echo(), Reply(40, {0x00})}},
       Message{0xBA, 0x00},
       LinkFault::None,
       2,
       150},
      {"the echo broken and no reply: the next try a reply's wait after the broken echo",
       kBlock,
       {{Changed(Echo(), BreakComplement)}, {Echo(), Reply(40, {0x00})}},
       Message{0xBA, 0x00},
       LinkFault::None,
       2,
       600},
      {"the reply too late, the second try, in the other form, answered",
       kAlive,
       {{Echo(), Reply(1200)}, answered},
       Message{0xE7},
       LinkFault::None,
       2,
       1100},
      {"no echo: two tries half a second apart",
       kAlive,
       {},
       std::nullopt,
       LinkFault::NoTower,
       2,
       1030},
      {"an echo and no reply, in both forms", kAlive, std::vector<Script>(8, echoOnly),
       std::nullopt, LinkFault::NoBrick, 8, 10000},
      {"the echo broken every time and no reply: no brick, not a bad reply", kAlive,
       std::vector<Script>(8, {Changed(Echo(), BreakComplement)}), std::nullopt, LinkFault::NoBrick,
       8, 10000},
      {"the echo of a block holding FF (whose FF 00 opens a frame) broken: no brick", kBlockOfFF,
       std::vector<Script>(10, {Changed(Echo(), BreakComplement)}), std::nullopt,
       LinkFault::NoBrick, 10, 11000},
      {"a reply repeated",
       kAlive,
       {{Echo(), Reply(40), Reply(60)}},
       Message{0xEF},
       LinkFault::None,
       1,
       40},
      {"a reply lost: the second try, in the other form, answered",
       kAlive,
       {echoOnly, answered},
       Message{0xE7},
       LinkFault::None,
       2,
       600},
      {"a block has ten tries", kBlock, std::vector<Script>(12, echoOnly), std::nullopt,
       LinkFault::NoBrick, 10, 11000},
      {"a block answered with its status",
       kBlock,
       {{Echo(), Reply(40, {0x00})}},
       Message{0xBA, 0x00},
       LinkFault::None,
       1,
       40},
  };
  for (const LinkCase& c : cases) {
    ManualClock clock;
    ScriptedPort port(clock);
    port.scripts.assign(c.scripts.begin(), c.scripts.end());
    SerialLink link(port, clock, TowerEcho::Echoes);
    const auto start = clock.now;
    EXPECT_EQ(link.Transact(c.request), c.reply) << c.name;
    EXPECT_EQ(link.Fault(), c.fault) << c.name;
    EXPECT_EQ(static_cast<int>(port.writes.size()), c.writes) << c.name;
    EXPECT_EQ(link.Retries(), c.writes - 1) << c.name;
    EXPECT_LE(clock.now - start, milliseconds{c.longestMs}) << c.name;
  }
}

// A numbered message keeps its form, one harmless twice changes it at every try, any other goes
// out four times in each form.
TEST(SerialLinkTest, TriesEachKindOfMessageInTheFormsItTakes) {
  struct FormsCase {
    Message request;
    std::vector<std::uint8_t> firsts;
  };
  const std::vector<FormsCase> cases{
      {kBlock, std::vector<std::uint8_t>(10, 0x45)},
      {{0x30}, {0x30, 0x38, 0x30, 0x38, 0x30, 0x38, 0x30, 0x38}},
      {kSound, {0x51, 0x51, 0x51, 0x51, 0x59, 0x59, 0x59, 0x59}},
  };
  for (const FormsCase& c : cases) {
    ManualClock clock;
    ScriptedPort port(clock);
    SerialLink link(port, clock, TowerEcho::Echoes);
    port.scripts.assign(12, {Echo()});
    EXPECT_FALSE(link.Transact(c.request));
    std::vector<std::uint8_t> firsts;
    for (const Message& written : port.writes) firsts.push_back(written[0]);
    EXPECT_EQ(firsts, c.firsts) << HexBytes(c.request);
  }
}

// The wait after the echo shrinks by a tenth with every message answered at once, down to 0.15 s
// and the reply's time on the wire, and doubles after a message that needed another try, up to
// 1 s; every try of a message waits as long. A long reply's time on the wire (the memory map's
// 1.8 s) lengthens its own wait only.
TEST(SerialLinkTest, TheReplyWaitAdaptsToTheLine) {
  ManualClock clock;
  ScriptedPort port(clock);
  SerialLink link(port, clock, TowerEcho::Echoes);
  EXPECT_EQ(link.ReplyWait(), milliseconds{500});
  port.scripts.assign(1, {Echo(), Reply(1000, Message(188, 0x00))});
  ASSERT_TRUE(link.Transact({0x20}));
  EXPECT_EQ(port.writes.size(), 1U);
  EXPECT_EQ(link.ReplyWait(), milliseconds{500});
  port.writes.clear();
  port.writeTimes.clear();
  port.scripts.assign(1, {Echo(), Reply(10)});
  ASSERT_TRUE(link.Transact(kAlive));
  EXPECT_EQ(link.ReplyWait(), milliseconds{450});
  port.scripts.assign(30, {Echo(), Reply(10)});
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(link.Transact(kSound));
  const LinkTiming timing;
  EXPECT_EQ(link.ReplyWait(), timing.shortestReplyWait + 7 * timing.byteTime);
  // A reply that comes after the shortened wait costs a try, and the wait grows again.
  port.scripts = {{Echo(), Reply(300)}, {Echo(), Reply(10)}};
  EXPECT_TRUE(link.Transact(kSound));
  EXPECT_EQ(port.writes.size(), 33U);
  const auto shortest = timing.shortestReplyWait + 7 * timing.byteTime;
  EXPECT_EQ(link.ReplyWait(), 2 * shortest);
  port.scripts.assign(8, {Echo()});
  EXPECT_FALSE(link.Transact(kAlive));
  EXPECT_EQ(link.ReplyWait(), 4 * shortest);
  ASSERT_EQ(port.writes.size(), 41U);
  for (std::size_t at = 35; at < 41; ++at) {
    EXPECT_EQ(port.writeTimes[at] - port.writeTimes[at - 1],
              port.writeTimes[34] - port.writeTimes[33]);
  }
  port.scripts.assign(8, {Echo()});
  EXPECT_FALSE(link.Transact(kAlive));
  EXPECT_EQ(link.ReplyWait(), milliseconds{1000});
}

// A brick switched off during a transfer: the two messages without any reply that tell it gone
// take less than 10 s after a line that was answering.
TEST(SerialLinkTest, TwoMessagesToABrickGoneTakeUnderTenSeconds) {
  ManualClock clock;
  ScriptedPort port(clock);
  SerialLink link(port, clock, TowerEcho::Echoes);
  port.scripts.assign(20, {Echo(), Reply(40, {0x00})});
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(link.Transact(kBlock));
  port.scripts.assign(20, {Echo()});
  const auto start = clock.now;
  EXPECT_FALSE(link.Transact(kBlock));
  EXPECT_FALSE(link.Transact({0x25, 0x00, 0x01, 0x00, 0x10, 0x00}));
  EXPECT_LT(clock.now - start, milliseconds{10000});
}

// A try that could not end before the message's 15 s is not started: a long reply's wait leaves
// room for fewer tries, and no try is written back to back with the one before.
TEST(SerialLinkTest, StartsNoTryThatCannotEndInTime) {
  ManualClock clock;
  ScriptedPort port(clock);
  SerialLink link(port, clock, TowerEcho::Echoes);
  port.scripts.assign(8, {Echo()});
  const auto start = clock.now;
  EXPECT_FALSE(link.Transact({0x20}));  // the memory map: 189 bytes of reply, 1.8 s on the wire
  EXPECT_LT(port.writes.size(), 8U);
  EXPECT_GE(port.writes.size(), 6U);
  EXPECT_LE(clock.now - start, milliseconds{15000});
  for (std::size_t i = 1; i < port.writeTimes.size(); ++i) {
    EXPECT_GE(port.writeTimes[i] - port.writeTimes[i - 1], milliseconds{500});
  }
}

// A device unplugged or closed under the link ends the message at once, whatever tries are left.
TEST(SerialLinkTest, ADeviceThatWentAwayEndsTheMessageAtOnce) {
  ManualClock clock;
  ScriptedPort port(clock);
  SerialLink link(port, clock, TowerEcho::Echoes);
  const Piece unplugging{5, [&port](const Message&) {
                           port.gone = true;
                           return Bytes{};
                         }};
  port.scripts.assign(8, {unplugging});
  const auto start = clock.now;
  EXPECT_FALSE(link.Transact(kBlock));
  EXPECT_EQ(link.Fault(), LinkFault::DeviceGone);
  EXPECT_EQ(port.writes.size(), 1U);
  EXPECT_LE(clock.now - start, milliseconds{5});
}

// A cancel from the window's side while the brick does not answer ends the try under way at once,
// not at the end of its wait.
TEST(SerialLinkTest, AnInterruptionEndsTheTryUnderWayAtOnce) {
  ManualClock clock;
  ScriptedPort port(clock);
  SerialLink link(port, clock, TowerEcho::Echoes);
  const Piece interrupting{0, [&link](const Message& written) {
                             link.Interrupt();
                             return EncodeFrame(written);
                           }};
  port.scripts.assign(12, {interrupting});
  const auto start = clock.now;
  EXPECT_FALSE(link.Transact(kBlock));
  EXPECT_EQ(port.writes.size(), 1U);
  EXPECT_LT(clock.now - start, milliseconds{100});
  // The next message has all its tries again.
  port.scripts.assign(12, {Echo()});
  EXPECT_FALSE(link.Transact(kBlock));
  EXPECT_EQ(port.writes.size(), 11U);
}

TEST(SerialLinkTest, PausesAfterAReplyAndIgnoresWhatWasLeftOfIt) {
  ManualClock clock;
  ScriptedPort port(clock);
  SerialLink link(port, clock, TowerEcho::Echoes);
  port.scripts = {{Echo(), Reply(40), Reply(45)}, {Echo(), Reply(40, {0x28, 0x23})}};
  ASSERT_TRUE(link.Transact(kAlive));
  const auto replied = clock.now;
  EXPECT_EQ(link.Transact({0x30}), (Message{0xCF, 0x28, 0x23}));
  EXPECT_GE(port.writeTimes[1] - replied, milliseconds{30});
}

// The bytes of piece from..to only, at another moment.
Piece Part(Piece piece, int afterMs, std::size_t from, std::size_t to) {
  return {afterMs, [piece, from, to](const Message& written) {
            const Bytes bytes = piece.bytes(written);
            return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(std::min(from, bytes.size())),
                         bytes.begin() + static_cast<std::ptrdiff_t>(std::min(to, bytes.size())));
          }};
}

// A frame broken early does not end the wait for what is still on its way: the rest of a broken
// echo and the reply after it, or the rest of a long reply broken at its start (the next try
// would go out over it).
TEST(SerialLinkTest, ABrokenFrameWaitsForTheBytesStillOnTheirWay) {
  ManualClock clock;
  ScriptedPort port(clock);
  SerialLink link(port, clock, TowerEcho::Echoes);
  port.scripts.assign(30, {Echo(), Reply(10)});
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(link.Transact(kSound));
  ASSERT_LT(link.ReplyWait(), milliseconds{200});
  const Piece brokenEcho = Changed(Echo(), BreakComplement);
  port.scripts = {{Part(brokenEcho, 0, 0, 8), Part(brokenEcho, 150, 8, 100), Reply(300)}};
  EXPECT_EQ(link.Transact(kSound), (Message{0xAE}));
  EXPECT_EQ(port.writes.size(), 31U);

  const Piece brokenMap = Changed(Reply(10, Message(188, 0x00)), BreakComplement);
  port.scripts = {{Echo(), Part(brokenMap, 10, 0, 20), Part(brokenMap, 200, 20, 400)},
                  {Echo(), Reply(10, Message(188, 0x00))}};
  const auto start = clock.now;
  EXPECT_TRUE(link.Transact({0x20}));
  ASSERT_EQ(port.writes.size(), 33U);
  EXPECT_GE(port.writeTimes[32] - start, milliseconds{200});
}

TEST(SerialLinkTest, FindsOutThatATowerDoesNotEcho) {
  ManualClock clock;
  ScriptedPort port(clock);
  SerialLink link(port, clock, TowerEcho::Unknown);
  port.scripts = {{Reply(300)}, {}};
  EXPECT_TRUE(link.Transact(kAlive));
  EXPECT_EQ(link.Echo(), TowerEcho::Silent);
  // Without an echo to wait for, silence means no brick, and the reply has both waits.
  EXPECT_FALSE(link.Transact({0x30}));
  EXPECT_EQ(link.Fault(), LinkFault::NoBrick);
}

// A device that is always readable: once it begins (at the first write, or from the start), every
// read brings a byte, the clock moved by a byte's time at 2400 baud. A link that would read on
// for good finds it quiet after kRunaway reads, long after any message's time.
class FloodingPort : public BytePort {
 public:
  FloodingPort(ManualClock& clock, bool fromStart) : clock_(clock), flooding_(fromStart) {}

  bool Write(std::span<const std::uint8_t>) override {
    ++writes;
    flooding_ = true;
    return true;
  }

  std::vector<std::uint8_t> Read(LinkClock::TimePoint deadline) override {
    if (!flooding_ || ++reads_ > kRunaway) {
      clock_.SleepUntil(deadline);
      return {};
    }
    clock_.now += milliseconds{4};
    return {0x00};
  }

  int writes = 0;

 private:
  static constexpr int kRunaway = 100000;
  ManualClock& clock_;
  bool flooding_;
  int reads_ = 0;
};

TEST(SerialLinkTest, ADeviceThatSendsWithoutPauseEndsEachMessageInItsTime) {
  struct FloodCase {
    const char* name;
    TowerEcho echo;
    bool fromStart;
    int longestMs;
  };
  const FloodCase cases[]{
      {"a serial device, from the start", TowerEcho::Echoes, true, 15000},
      {"a serial device, once written to", TowerEcho::Echoes, false, 15000},
      {"a device under /dev/usb, from the start", TowerEcho::Unknown, true, 15000},
      {"a device under /dev/usb, once written to", TowerEcho::Unknown, false, 15000},
  };
  for (const FloodCase& c : cases) {
    ManualClock clock;
    FloodingPort port(clock, c.fromStart);
    SerialLink link(port, clock, c.echo);
    const auto start = clock.now;
    EXPECT_FALSE(link.Transact(kAlive)) << c.name;
    EXPECT_EQ(link.Fault(), LinkFault::Flooded) << c.name;
    // One read of a byte may end past the message's time, none later.
    EXPECT_LE(clock.now - start, milliseconds{c.longestMs + 4}) << c.name;
    EXPECT_LE(port.writes, 8) << c.name;
    EXPECT_GE(port.writes, c.fromStart ? 0 : 1) << c.name;
  }
}

// Stray bytes before a message are told in the log, but a stream without end is not kept whole.
TEST(SerialLinkTest, TheLogKeepsTheFirstBytesOfAStreamWithoutEnd) {
  ManualClock clock;
  FloodingPort port(clock, true);
  SerialLink link(port, clock, TowerEcho::Echoes);
  std::size_t noiseBytes = 0;
  int noiseLines = 0;
  link.SetWatcher([&](const LinkEvent& event) {
    if (event.kind != LinkEvent::Noise) return;
    noiseBytes = std::max(noiseBytes, event.bytes.size());
    ++noiseLines;
  });
  EXPECT_FALSE(link.Transact(kAlive));
  EXPECT_GT(noiseLines, 0);
  EXPECT_LE(noiseLines, 8);
  EXPECT_GT(noiseBytes, 0U);
  EXPECT_LE(noiseBytes, 64U);
}

}  // namespace
}  // namespace zevo::test
