// SPDX-License-Identifier: GPL-3.0-or-later
// A libFuzzer target over the far end of the link: each input is a stream of messages to the
// virtual brick, framed as a tower sends them (downloads of any byte code among them), with bytes
// of noise between them; then the brick's Run and a few simulated seconds on the plotter. The
// sanitizers, the brick's bounds and the check of every reply catch faults.
//
// The input is a sequence of records: a length n from 1 to 255 and n bytes, a message that goes
// out framed; or 0, a length m and m bytes that go out as they stand.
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

}  // namespace
}  // namespace zevo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zevo::FarEnd farEnd;
  const std::span<const std::uint8_t> input(data, size);
  std::size_t at = 0;
  while (at < input.size()) {
    const bool raw = input[at] == 0;
    if (raw) ++at;
    if (at >= input.size()) break;
    const std::size_t length = std::min<std::size_t>(input[at], input.size() - at - 1);
    const auto record = input.subspan(at + 1, length);
    at += 1 + length;
    if (raw) {
      farEnd.Send(record);
    } else {
      farEnd.Send(zevo::EncodeFrame(zevo::Message(record.begin(), record.end())));
    }
  }
  farEnd.Run();
  return 0;
}
