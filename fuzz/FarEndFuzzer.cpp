// SPDX-License-Identifier: GPL-3.0-or-later
// A libFuzzer target over the far end of the link: each input is a stream of messages to the
// virtual brick, framed as a tower sends them, downloads of any byte code among them and bytes of
// noise between them; then the brick's Run and a few simulated seconds on the plotter. The
// sanitizers, the brick's bounds and the check of every reply catch faults.
//
// The input is a sequence of records. A length n from 1 to 255 and n bytes: a message, framed.
// 0, 1, a number, a 16-bit length m and m bytes: the byte code of task number (of subroutine
// number & 7F when its bit 7 is set) as the control downloads it, its start and its blocks with
// their numbers and sums. 0, any other byte, a length m and m bytes: bytes as they stand.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "brick/Frame.h"
#include "brick/MessageTable.h"
#include "brick/WireMessage.h"
#include "simulator/BrickBounds.h"
#include "simulator/BrickPeer.h"
#include "simulator/PlotterModel.h"
#include "simulator/VirtualBrick.h"

namespace zevo {
namespace {

using namespace std::chrono_literals;

// The brick runs on while each message crosses the wire, and this long after the Run button.
constexpr SimTime kBetweenMessages = 20ms;
constexpr SimTime kRunTime = 3s;
constexpr SimTime kRunStep = 100ms;

void Check(bool sound) {
  if (!sound) std::abort();
}

// A reply opens with the request's opcode complemented and has the length of its kind.
bool WellFormed(const Message& request, const Message& reply) {
  return !reply.empty() && reply[0] == ReplyOpcode(request[0]) &&
         reply.size() == ReplyLength(request[0]);
}

// The bytes that go back are one good frame that ends with its last byte and holds the reply.
bool FramedAs(const Bytes& bytes, const Message& reply) {
  if (bytes.size() != FramedSize(reply.size())) return false;
  FrameReader reader([&reply](const Message&) { return reply.size(); });
  std::optional<FrameRead> frame;
  for (std::uint8_t byte : bytes) {
    if (frame) return false;
    frame = reader.Feed(byte);
  }
  return frame && frame->good && frame->message == reply;
}

class FarEnd {
 public:
  FarEnd() {
    peer_.SetWatcher([this](const Message& request, const std::optional<Message>& reply) {
      if (!reply) return;
      Check(WellFormed(request, *reply));
      replies_.push_back(*reply);
    });
  }

  void Send(std::span<const std::uint8_t> bytes) {
    replies_.clear();
    const std::vector<BrickPeer::Outgoing> outgoing = peer_.Receive(bytes);
    Check(outgoing.size() == replies_.size());
    for (std::size_t i = 0; i < outgoing.size(); ++i)
      Check(FramedAs(outgoing[i].bytes, replies_[i]));
    brick_.Advance(kBetweenMessages);
    CheckBounds();
  }

  void Run() {
    brick_.Run();
    for (SimTime run{0}; run < kRunTime; run += kRunStep) {
      brick_.Advance(kRunStep);
      CheckBounds();
    }
  }

 private:
  void CheckBounds() const { Check(BrokenBound(brick_).empty()); }

  PlotterModel plotter_;
  VirtualBrick brick_{plotter_};
  BrickPeer peer_{brick_, false, false};
  std::vector<Message> replies_;
};

// The records of the input, one at a time.
class Records {
 public:
  explicit Records(std::span<const std::uint8_t> input) : input_(input) {}

  bool Done() const { return at_ >= input_.size(); }
  std::uint8_t Byte() { return Done() ? 0 : input_[at_++]; }
  // The next count bytes, or as many as are left.
  std::span<const std::uint8_t> Bytes(std::size_t count) {
    const std::span<const std::uint8_t> bytes = input_.subspan(at_, std::min(count, Left()));
    at_ += bytes.size();
    return bytes;
  }

 private:
  std::size_t Left() const { return input_.size() - at_; }

  std::span<const std::uint8_t> input_;
  std::size_t at_ = 0;
};

constexpr std::uint8_t kEscape = 0;
constexpr std::uint8_t kDownload = 1;
constexpr std::uint8_t kSubroutineBit = 0x80;

void Download(FarEnd& farEnd, Records& records) {
  const std::uint8_t number = records.Byte();
  const std::size_t low = records.Byte();
  const std::size_t length = low | static_cast<std::size_t>(records.Byte()) << 8;
  const std::span<const std::uint8_t> code = records.Bytes(length);
  const DefinitionKind kind =
      (number & kSubroutineBit) != 0 ? DefinitionKind::Subroutine : DefinitionKind::Task;
  farEnd.Send(EncodeFrame(StartDownloadMessage(kind, number & ~kSubroutineBit, code.size())));
  for (const Message& block : DownloadBlockMessages(code)) farEnd.Send(EncodeFrame(block));
}

}  // namespace
}  // namespace zevo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zevo::FarEnd farEnd;
  zevo::Records records(std::span(data, size));
  while (!records.Done()) {
    const std::uint8_t head = records.Byte();
    if (head != zevo::kEscape) {
      const auto message = records.Bytes(head);
      farEnd.Send(zevo::EncodeFrame(zevo::Message(message.begin(), message.end())));
    } else if (records.Byte() == zevo::kDownload) {
      zevo::Download(farEnd, records);
    } else {
      farEnd.Send(records.Bytes(records.Byte()));
    }
  }
  farEnd.Run();
  return 0;
}
