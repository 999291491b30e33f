// SPDX-License-Identifier: GPL-3.0-or-later
// The link log's words for the brick's messages and replies, toggled forms included.
#include "brick/MessageWords.h"

#include <gtest/gtest.h>

namespace zevo::test {
namespace {

// Runs tables of raw messages through RequestWords or ReplyWords and compares the English text of
// what they return. Each row stands alone, and a failing one names its bytes through HexBytes.
struct WordsCase {
  Message bytes;
  const char* words;
};

TEST(MessageWordsTest, RequestsReadAsTheyAct) {
  // 18 is 10 with the bit 08 set, and both must read alike. The download blocks carry just their
  // header, which is enough for the words: number 03 00, then count 14 00, low byte first, so 20
  // bytes.
  const std::vector<WordsCase> cases{
      {{0x10}, "alive?"},
      {{0x18}, "alive?"},
      {{0x91, 0x02}, "select program slot 2"},
      {{0x25, 0x00, 0x01, 0x00, 0x2A, 0x00}, "start downloading task 1, 42 bytes"},
      {{0x35, 0x00, 0x00, 0x00, 0x01, 0x00}, "start downloading subroutine 0, 1 byte"},
      {{0x4D, 0x03, 0x00, 0x14, 0x00}, "download block 3, 20 bytes"},
      {{0x45, 0x00, 0x00, 0x06, 0x00}, "download last block, 6 bytes"},
      {{0x30}, "battery?"},
      {{0x14, 0x00, 0x02, 0x0A, 0x00}, "set var 0, const 10"},
      {{0x58}, "stop all tasks"},
      {{0x1D, 0x01, 0x03, 0x05, 0x07, 0x0B}, "versions?"},
      {{0x20}, "memory map?"},
      {{0x01, 0x03}, "unknown message"},
  };
  for (const WordsCase& c : cases)
    EXPECT_EQ(RequestWords(c.bytes).English(), c.words) << HexBytes(c.bytes);
}

TEST(MessageWordsTest, RepliesReadByTheRequestTheyAnswer) {
  // A reply's first byte is the complement of its request's, so EF answers 10 and E7 answers 18.
  // 28 23 is 0x2328, or 9000 mV. A status without words of its own, such as 9, is shown as its
  // number.
  const std::vector<WordsCase> cases{
      {{0xEF}, "alive"},
      {{0xE7}, "alive"},
      {{0xBA, 0x00}, "done"},
      {{0xB2, 0x03}, "block checksum wrong"},
      {{0xDA, 0x01}, "not enough memory"},
      {{0xCA, 0x02}, "bad task or subroutine number"},
      {{0xBA, 0x06}, "no download started"},
      {{0xBA, 0x09}, "status 9"},
      {{0xCF, 0x28, 0x23}, "battery 9000 mV"},
      {{0x6E}, "done"},
      {{0xEA, 0x00, 0x03, 0x00, 0x01, 0x00, 0x03, 0x00, 0x09}, "ROM 3.1, firmware 3.9"},
  };
  for (const WordsCase& c : cases)
    EXPECT_EQ(ReplyWords(c.bytes).English(), c.words) << HexBytes(c.bytes);
  // Two capital digits a byte, zero included, with blanks between bytes but none at the end.
  EXPECT_EQ(HexBytes({0x55, 0xFF, 0x00}), "55 FF 00");
}

}  // namespace
}  // namespace zevo::test
