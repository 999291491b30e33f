// SPDX-License-Identifier: GPL-3.0-or-later
// What the message table says of each message, read through its users: lengths for the frame
// reader, the kind of tries for the link, the messages the builders make.
#include "brick/MessageTable.h"

#include <gtest/gtest.h>

#include "brick/Frame.h"
#include "brick/MessageWords.h"
#include "brick/WireMessage.h"

namespace zevo::test {
namespace {

struct LengthCase {
  Message sofar;
  std::size_t request;
  std::size_t reply;
};

TEST(MessageTableTest, KnowsEachLengthFromTheOpcodeInEitherForm) {
  const std::vector<LengthCase> cases{
      {{0x18}, 1, 1},    // alive, other form
      {{0x38}, 1, 3},    // battery: opcode and millivolts
      {{0x12}, 3, 3},    // a value
      {{0x1D}, 6, 9},    // the versions: key, then four 16-bit numbers
      {{0x28}, 1, 189},  // the memory map: 94 addresses
      {{0x25}, 6, 2},    // start downloading a task: status
      {{0x91}, 2, 1},    // select a slot
      {{0x14}, 5, 1},    // set variable, an instruction
      {{0x58}, 1, 1},    // stop all, an instruction
      {{0x45, 0x01}, FrameReader::kLengthUnknownYet, 2},  // a block before its count
      {{0x4D, 0x01, 0x00, 0x14, 0x00}, 26, 2},
      {{0xF7}, FrameReader::kLengthBySum, 1},  // no such opcode
  };
  for (const LengthCase& c : cases) {
    EXPECT_EQ(RequestLength(c.sofar), c.request) << HexBytes(c.sofar);
    EXPECT_EQ(ReplyLength(c.sofar[0]), c.reply) << HexBytes(c.sofar);
  }
}

struct KindCase {
  std::uint8_t first;
  bool numbered;
  bool harmlessTwice;
  bool withoutFirmware;
};

TEST(MessageTableTest, TellsWhichMessagesAreNumberedHarmlessOrAnsweredWithoutFirmware) {
  const std::vector<KindCase> cases{
      {0x10, false, true, true},   {0x15, false, true, true},   {0x20, false, true, false},
      {0x30, false, true, false},  {0x12, false, true, false},  {0x91, false, true, false},
      {0x40, false, true, false},  {0x70, false, true, false},  {0x50, false, true, false},
      {0x25, true, false, false},  {0x3D, true, false, false},  {0x45, true, false, false},
      {0x71, false, false, false}, {0x14, false, false, false}, {0x51, false, false, false},
  };
  for (const KindCase& c : cases) {
    const MessageInfo* info = FindMessage(c.first);
    ASSERT_NE(info, nullptr) << HexBytes({c.first});
    EXPECT_EQ(info->numbered, c.numbered) << HexBytes({c.first});
    EXPECT_EQ(info->harmlessTwice, c.harmlessTwice) << HexBytes({c.first});
    EXPECT_EQ(info->withoutFirmware, c.withoutFirmware) << HexBytes({c.first});
  }
  // Instructions that only make sense inside a definition are no messages.
  EXPECT_EQ(FindMessage(0x27), nullptr);
  EXPECT_FALSE(IsDirectInstruction(Opcode::Wait));
  EXPECT_TRUE(IsDirectInstruction(Opcode::StopAll));
}

TEST(MessageTableTest, BuildersMakeMessagesOfTheLengthTheTableGives) {
  const std::vector<Message> built{
      BareMessage(MessageCode::Alive),
      BareMessage(MessageCode::MemoryMap),
      SelectProgramMessage(3),
      VersionsMessage(),
      StartDownloadMessage(DefinitionKind::Subroutine, 2, 40),
      DownloadBlockMessage(0, std::vector<std::uint8_t>{1, 2, 3}),
  };
  for (const Message& message : built) {
    EXPECT_EQ(message.size(), RequestLength(message)) << HexBytes(message);
  }
  EXPECT_EQ(VersionsMessage(), (Message{0x15, 0x01, 0x03, 0x05, 0x07, 0x0B}));
  EXPECT_THROW(BareMessage(MessageCode::SelectProgram), std::logic_error);
}

}  // namespace
}  // namespace zevo::test
