// SPDX-License-Identifier: GPL-3.0-or-later
// Framing a message and reading frames back byte by byte.
#include "brick/Frame.h"

#include <iterator>
#include <utility>

namespace zevo {
namespace {

// The ~ works on an int, so the cast is what brings the result back to one byte: 55 gives AA.
std::uint8_t Complement(std::uint8_t byte) {
  return static_cast<std::uint8_t>(~byte);
}

void PutWithComplement(std::uint8_t byte, Bytes& bytes) {
  bytes.push_back(byte);
  bytes.push_back(Complement(byte));
}

}  // namespace

Bytes EncodeFrame(const Message& message) {
  Bytes bytes(std::begin(kFrameHeader), std::end(kFrameHeader));
  bytes.reserve(FramedSize(message.size()));
  // The sum covers the message bytes only, not the header or the complements, and its low 8 bits
  // are sent. The message 10 becomes 55 FF 00 10 EF 10 EF, the 7 bytes that FramedSize(1)
  // reserves.
  unsigned sum = 0;
  for (std::uint8_t byte : message) {
    PutWithComplement(byte, bytes);
    sum += byte;
  }
  PutWithComplement(static_cast<std::uint8_t>(sum & 0xFF), bytes);
  return bytes;
}

std::optional<FrameRead> FrameReader::Feed(std::uint8_t byte) {
  if (state_ == State::Header) {
    Hunt(byte);
    return std::nullopt;
  }
  return Take(byte);
}

// A byte that breaks the header may itself begin the next one. A USB tower may lose the leading
// 55, so FF 00 begins a frame too.
void FrameReader::Hunt(std::uint8_t byte) {
  if (byte == kFrameHeader[headerSeen_]) {
    ++headerSeen_;
  } else if (byte == kFrameHeader[1]) {
    headerSeen_ = 2;
  } else {
    headerSeen_ = byte == kFrameHeader[0] ? 1 : 0;
  }
  if (headerSeen_ < sizeof kFrameHeader) return;
  headerSeen_ = 0;
  state_ = State::Byte;
  sum_ = 0;
  message_.clear();
}

bool FrameReader::Complete() const {
  const std::size_t length = rule_(message_);
  // A message that ends by its sum is never complete by count; Take finds its end.
  if (length == kLengthBySum) return false;
  return length != kLengthUnknownYet && message_.size() >= length;
}

std::optional<FrameRead> FrameReader::Take(std::uint8_t byte) {
  switch (state_) {
    case State::Byte:
      last_ = byte;
      state_ = State::Complement;
      return std::nullopt;
    case State::Complement: {
      if (byte != Complement(last_)) return BadPair(byte);
      const bool bySum = rule_(message_) == kLengthBySum;
      // Here the pair just read is already the sum, so it is not appended. An empty message is
      // excluded because its sum is 0, and a leading 00 would end it at once.
      if (bySum && !message_.empty() && last_ == (sum_ & 0xFF)) {
        state_ = State::SumComplement;
        // The same complement byte is taken again, so that the frame is completed in one place.
        return Take(byte);
      }
      message_.push_back(last_);
      sum_ += last_;
      if (message_.size() > kLongestMessage) return Bad();
      state_ = Complete() ? State::Sum : State::Byte;
      return std::nullopt;
    }
    case State::Sum:
      last_ = byte;
      state_ = State::SumComplement;
      return std::nullopt;
    case State::SumComplement:
    default: {
      if (byte != Complement(last_)) return BadPair(byte);
      if (last_ != (sum_ & 0xFF)) return Bad();
      state_ = State::Header;
      return FrameRead{true, std::exchange(message_, {})};
    }
  }
}

// Bytes were lost when a complement is missing: the next header may already have begun with the
// unpaired byte.
std::optional<FrameRead> FrameReader::BadPair(std::uint8_t byte) {
  const std::uint8_t unpaired = last_;
  std::optional<FrameRead> bad = Bad();
  // Bad has cleared headerSeen_ by now, so these two bytes count from the start: an unpaired 55
  // followed by FF leaves two header bytes seen, and only 00 is still needed.
  Hunt(unpaired);
  Hunt(byte);
  return bad;
}

std::optional<FrameRead> FrameReader::Bad() {
  state_ = State::Header;
  headerSeen_ = 0;
  return FrameRead{false, std::exchange(message_, {})};
}

}  // namespace zevo
