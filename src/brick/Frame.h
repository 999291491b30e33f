// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of a message on the serial link: header 55 FF 00, each byte followed by its
// complement, then the sum of the bytes and its complement; and the reader that finds frames in a
// byte stream with noise around them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "brick/WireMessage.h"

namespace zevo {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kFrameHeader[] = {0x55, 0xFF, 0x00};

// The bytes of message on the wire.
Bytes EncodeFrame(const Message& message);
// Bytes on the wire for a message of size bytes.
inline constexpr std::size_t FramedSize(std::size_t size) {
  return sizeof kFrameHeader + 2 * size + 2;
}

struct FrameRead {
  bool good;        // false: a byte without its complement, or a wrong sum
  Message message;  // the message; for a bad frame, the bytes read before the fault
};

class FrameReader {
 public:
  // The whole length of a message from its first bytes; kLengthUnknownYet while more are needed,
  // kLengthBySum when the message is known only to end where a byte equals the sum before it.
  using LengthRule = std::function<std::size_t(const Message& sofar)>;
  static constexpr std::size_t kLengthUnknownYet = 0;
  static constexpr std::size_t kLengthBySum = std::numeric_limits<std::size_t>::max();
  // No message of the brick is longer; a frame claiming more is noise.
  static constexpr std::size_t kLongestMessage = 300;

  explicit FrameReader(LengthRule rule) : rule_(std::move(rule)) {}

  // Takes the next byte of the stream; a frame when this byte completed one, good or bad. Bytes
  // before a header are skipped; after a bad frame the reader looks for the next header.
  std::optional<FrameRead> Feed(std::uint8_t byte);

 private:
  enum class State { Header, Byte, Complement, Sum, SumComplement };
  std::optional<FrameRead> Take(std::uint8_t byte);
  std::optional<FrameRead> BadPair(std::uint8_t byte);
  std::optional<FrameRead> Bad();
  void Hunt(std::uint8_t byte);
  bool Complete() const;

  LengthRule rule_;
  State state_ = State::Header;
  std::size_t headerSeen_ = 0;
  std::uint8_t last_ = 0;
  unsigned sum_ = 0;
  Message message_;
};

}  // namespace zevo
