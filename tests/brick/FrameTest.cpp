// SPDX-License-Identifier: GPL-3.0-or-later
// Frames on the wire: the bytes of a message, and frames read back from streams with noise,
// lost bytes and broken complements or sums.
#include "brick/Frame.h"

#include <gtest/gtest.h>

#include "brick/MessageTable.h"

namespace zevo::test {
namespace {

// After the header 55 FF 00, each message byte is followed by its complement, and the sum comes
// last in the same way. The sum keeps only its low eight bits: 0x91 + 0x80 is 0x111, sent as 11
// with the complement EE.
TEST(FrameTest, EncodesHeaderBytesWithComplementsAndSum) {
  EXPECT_EQ(EncodeFrame({0x10}), (Bytes{0x55, 0xFF, 0x00, 0x10, 0xEF, 0x10, 0xEF}));
  EXPECT_EQ(EncodeFrame({0x91, 0x80}),
            (Bytes{0x55, 0xFF, 0x00, 0x91, 0x6E, 0x80, 0x7F, 0x11, 0xEE}));
}

// A byte stream and the frames the reader should report from it. A broken frame is reported too,
// with good false and the message bytes accepted up to the break.
struct StreamCase {
  const char* name;
  Bytes stream;
  std::vector<FrameRead> frames;
};

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Drops one byte so that those after it move up, as when a byte is lost on the line. The index
// must lie inside the frame.
Bytes Without(Bytes bytes, std::size_t at) {
  bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at));
  return bytes;
}

Bytes With(Bytes bytes, std::size_t at, std::uint8_t value) {
  bytes[at] = value;
  return bytes;
}

// Its frame is 55 FF 00 91 6E 02 FD 93 6C; the indexes used in the cases below refer to these nine
// bytes.
const Message kSelect{0x91, 0x02};
const Message kBlock{0x45, 0x00, 0x00, 0x02, 0x00, 0x55, 0xFF, 0x54};  // data 55 FF, sum 54

TEST(FrameTest, ReadsFramesFromStreams) {
  const Bytes select = EncodeFrame(kSelect);
  // Losing index 4 puts 02 where 6E belongs, so no message byte is accepted. Losing index 7 pairs
  // 6C with the 55 of the next header; that 55 must still count as a header start, or the good
  // frame behind it would be lost. With sum 94 and complement 6B the pair agrees but the sum is
  // wrong, so the full message comes back as not good.
  const std::vector<StreamCase> cases{
      {"one frame", select, {{true, kSelect}}},
      {"noise and a broken header before it",
       Join({{0x00, 0x55, 0xFF, 0x55, 0x12, 0x55}, select}),
       {{true, kSelect}}},
      {"header bytes inside the data", EncodeFrame(kBlock), {{true, kBlock}}},
      {"a lost complement, then the next frame",
       Join({Without(select, 4), select}),
       {{false, {}}, {true, kSelect}}},
      {"a lost byte that cuts into the next header",
       Join({Without(select, 7), select}),
       {{false, {0x91, 0x02}}, {true, kSelect}}},
      {"a bad complement", With(select, 6, 0x00), {{false, {0x91}}}},
      {"a bad sum with its complement", With(With(select, 7, 0x94), 8, 0x6B), {{false, kSelect}}},
      {"two frames back to back", Join({select, select}), {{true, kSelect}, {true, kSelect}}},
  };
  for (const StreamCase& c : cases) {
    // A new reader for each case, so that a half-read frame cannot carry over into the next
    // stream.
    FrameReader reader(RequestLength);
    std::vector<FrameRead> frames;
    for (std::uint8_t byte : c.stream) {
      if (std::optional<FrameRead> frame = reader.Feed(byte)) frames.push_back(*frame);
    }
    // Stops here when the numbers differ, because the loop below uses one index for both lists.
    ASSERT_EQ(frames.size(), c.frames.size()) << c.name;
    for (std::size_t i = 0; i < frames.size(); ++i) {
      EXPECT_EQ(frames[i].good, c.frames[i].good) << c.name << " frame " << i;
      EXPECT_EQ(frames[i].message, c.frames[i].message) << c.name << " frame " << i;
    }
  }
}

TEST(FrameTest, EndsAMessageOfUnknownLengthAtItsSum) {
  FrameReader reader(RequestLength);
  std::optional<FrameRead> frame;
  // Each byte overwrites the last result, so the frame must come out exactly on the final byte,
  // the complement of the sum F7 + 01 = F8.
  for (std::uint8_t byte : EncodeFrame({0xF7, 0x01})) frame = reader.Feed(byte);
  ASSERT_TRUE(frame);
  EXPECT_TRUE(frame->good);
  EXPECT_EQ(frame->message, (Message{0xF7, 0x01}));
}

}  // namespace
}  // namespace zevo::test
