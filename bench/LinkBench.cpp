// SPDX-License-Identifier: GPL-3.0-or-later
// What the serial link gets through over a pseudo-terminal to the virtual brick with the link's
// own waits, on a clean line and lines that lose or corrupt bytes at seeded rates: per transfer
// the messages, the tries sent again, the seconds, whether the brick holds the whole transfer, and
// whether a transfer said ok while the brick holds anything but what was compiled (never
// allowed). The wire's own time at 2400 baud is not in these seconds (the pseudo-terminal passes
// bytes at once): wireSeconds adds what the bytes sent and answered take.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "TerminalPeer.h"
#include "brick/CompilingControl.h"
#include "brick/ForwardingLink.h"
#include "brick/QueueHostLoop.h"
#include "brick/SlotChoice.h"
#include "device/TowerLink.h"
#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/TextEditor.h"
#include "plotter/ResidentLayout.h"
#include "preview/RecordingCanvas.h"
#include "simulator/PlotterModel.h"
#include "simulator/VirtualBrick.h"
#include "simulator/VirtualBrickLink.h"
#include "workbench/Workbench.h"

namespace zevo {
namespace {

// The tower's link, counting each message, each try sent again and the bytes on the wire.
class CountingLink : public ForwardingLink {
 public:
  explicit CountingLink(const std::string& device)
      : ForwardingLink(std::make_unique<device::TowerLink>(device)) {}
  std::optional<Message> Transact(const Message& request) override {
    std::optional<Message> reply = ForwardingLink::Transact(request);
    ++messages;
    retries += Retries();
    wireBytes += FramedSize(request.size()) * static_cast<std::size_t>(Retries() + 1);
    if (reply) wireBytes += FramedSize(reply->size());
    return reply;
  }

  int messages = 0;
  int retries = 0;
  std::size_t wireBytes = 0;  // every try (its echo comes back as it goes out), every reply
};

// A window whose Brick1 is the compiling control on port 1, the link given.
class LinkWindow {
 public:
  LinkWindow(Link& link, const std::string& program) : link_(link), editor_(program) {}

  void Run(void (Workbench::*action)()) {
    (workbench_.*action)();
    loop_.ProcessPendingMessages();
  }

  RecordingMessageBox messages;

 private:
  Link& link_;
  TextEditor editor_;
  QueueHostLoop loop_;
  CompilingControl control_{loop_,
                            [this](int port) -> Link* { return port == 1 ? &link_ : nullptr; },
                            resident::ProgramVariables()};
  FixedSlotChoice slot_{0};
  RecordingLogList log_;
  std::ostream noDrawing_{nullptr};
  RecordingCanvas canvas_{noDrawing_};
  Workbench workbench_{editor_, messages, log_, canvas_, {control_, loop_, slot_}};
};

std::string ExampleText(const std::string& name) {
  std::ifstream file(std::string(ZEVO_EXAMPLES) + "/" + name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Every task and subroutine of every slot the same in both bricks.
bool SameMemory(const VirtualBrick& a, const VirtualBrick& b) {
  for (int slot = 0; slot < kProgramSlots; ++slot) {
    for (const auto& [kind, count] : {std::pair{DefinitionKind::Task, kTasks},
                                      std::pair{DefinitionKind::Subroutine, kSubroutines}}) {
      for (int number = 0; number < count; ++number) {
        const ByteCode* left = a.Memory().Code(slot, kind, number);
        const ByteCode* right = b.Memory().Code(slot, kind, number);
        if ((left == nullptr) != (right == nullptr) || (left != nullptr && *left != *right)) {
          return false;
        }
      }
    }
  }
  return true;
}

// What the brick holds after the action over a faultless in-process link.
void Compiled(const std::string& program, void (Workbench::*action)(), VirtualBrick& brick) {
  VirtualBrickLink link(brick);
  LinkWindow window(link, program);
  window.Run(action);
}

// state.range(0): the rate of lost or corrupted bytes in tenths of a percent, either way; each
// iteration another seed.
void Transfer(benchmark::State& state, const std::string& example) {
  const double rate = static_cast<double>(state.range(0)) / 1000;
  const std::string program = example.empty() ? "" : ExampleText(example);
  const auto action = example.empty() ? &Workbench::PLOTTERprogram1Click : &Workbench::Button2Click;
  PlotterModel referencePlotter;
  VirtualBrick reference(referencePlotter);
  Compiled(program, action, reference);
  double messages = 0, retries = 0, seconds = 0, wireBytes = 0, whole = 0, wrongOk = 0;
  std::uint32_t seed = 0;
  for (auto _ : state) {
    PlotterModel plotter;
    VirtualBrick brick(plotter);
    test::TerminalPeer peer(brick, {rate, ++seed, std::chrono::milliseconds(0), false, false});
    CountingLink link(peer.DevicePath());
    LinkWindow window(link, program);
    const auto start = std::chrono::steady_clock::now();
    window.Run(action);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    peer.Stop();
    messages += link.messages;
    retries += link.retries;
    wireBytes += static_cast<double>(link.wireBytes);
    const bool same = SameMemory(brick, reference);
    whole += same ? 1 : 0;
    wrongOk += window.messages.Shown().empty() && !same ? 1 : 0;
  }
  const auto each = [&](double total) { return total / static_cast<double>(state.iterations()); };
  state.counters["messages"] = each(messages);
  state.counters["retries"] = each(retries);
  state.counters["seconds"] = each(seconds);
  state.counters["wireSeconds"] = each(wireBytes) * kLinkBitsPerByte / kLinkBaud;
  state.counters["whole"] = each(whole);
  state.counters["wrongOk"] = wrongOk;
}

// Clean, then 0.1 %, 0.3 %, 1 % and 3 % of the bytes lost or corrupted.
void LossRates(benchmark::internal::Benchmark* benchmark) {
  for (int rate : {0, 1, 3, 10, 30}) benchmark->Arg(rate);
  benchmark->Iterations(10)->Unit(benchmark::kSecond)->UseRealTime();
}

BENCHMARK_CAPTURE(Transfer, install, std::string())->Apply(LossRates);
BENCHMARK_CAPTURE(Transfer, download, std::string("square.ZVO"))->Apply(LossRates);

}  // namespace
}  // namespace zevo
