// SPDX-License-Identifier: GPL-3.0-or-later
// What the serial link costs over a pseudo-terminal to the virtual brick with the link's own
// waits: per transfer the messages, the tries sent again, the seconds, and whether it arrived,
// on a clean line and one that loses bytes. The wire's own time at 2400 baud is not in these
// seconds (the pseudo-terminal passes bytes at once): add what the bytes take.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "TerminalPeer.h"
#include "brick/CompilingControl.h"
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
#include "workbench/Workbench.h"

namespace zevo {
namespace {

// The tower's link, counting each message and each try sent again.
class CountingLink : public Link {
 public:
  explicit CountingLink(const std::string& device) : link_(device) {}
  std::optional<Message> Transact(const Message& request) override {
    std::optional<Message> reply = link_.Transact(request);
    ++messages;
    retries += link_.Retries();
    return reply;
  }
  LinkFault Fault() const override { return link_.Fault(); }
  int Retries() const override { return link_.Retries(); }

  int messages = 0;
  int retries = 0;

 private:
  device::TowerLink link_;
};

// A window whose Brick1 is the compiling control on port 1, the tower's device.
class TowerWindow {
 public:
  TowerWindow(const std::string& device, const std::string& program)
      : link(device), editor_(program) {}

  void Run(void (Workbench::*action)()) {
    (workbench_.*action)();
    loop_.ProcessPendingMessages();
  }

  CountingLink link;
  RecordingMessageBox messages;

 private:
  TextEditor editor_;
  QueueHostLoop loop_;
  CompilingControl control_{loop_,
                            [this](int port) -> Link* { return port == 1 ? &link : nullptr; },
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

// state.range(0): the rate of lost bytes in tenths of a percent; each iteration another seed.
void Transfer(benchmark::State& state, const std::string& example) {
  const double rate = static_cast<double>(state.range(0)) / 1000;
  double messages = 0, retries = 0, seconds = 0, arrived = 0;
  std::uint32_t seed = 0;
  for (auto _ : state) {
    PlotterModel plotter;
    VirtualBrick brick(plotter);
    test::TerminalPeer peer(brick, {rate, ++seed, std::chrono::milliseconds(0), true});
    TowerWindow window(peer.DevicePath(), example.empty() ? "" : ExampleText(example));
    const auto start = std::chrono::steady_clock::now();
    window.Run(example.empty() ? &Workbench::PLOTTERprogram1Click : &Workbench::Button2Click);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    peer.Stop();
    messages += window.link.messages;
    retries += window.link.retries;
    arrived += window.messages.Shown().empty() ? 1 : 0;
  }
  const auto each = [&](double total) { return total / static_cast<double>(state.iterations()); };
  state.counters["messages"] = each(messages);
  state.counters["retries"] = each(retries);
  state.counters["seconds"] = each(seconds);
  state.counters["arrived"] = each(arrived);
}

void LossRates(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(0)->Arg(10)->Iterations(4)->Unit(benchmark::kSecond)->UseRealTime();
}

BENCHMARK_CAPTURE(Transfer, install, std::string())->Apply(LossRates);
BENCHMARK_CAPTURE(Transfer, square, std::string("square.ZVO"))->Apply(LossRates);
BENCHMARK_CAPTURE(Transfer, spiral, std::string("spiral.ZVO"))->Apply(LossRates);
BENCHMARK_CAPTURE(Transfer, star, std::string("star.ZVO"))->Apply(LossRates);
BENCHMARK_CAPTURE(Transfer, compass, std::string("compass.ZVO"))->Apply(LossRates);
BENCHMARK_CAPTURE(Transfer, markers, std::string("markers.ZVO"))->Apply(LossRates);

}  // namespace
}  // namespace zevo
