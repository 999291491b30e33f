// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the virtual brick simulates the plotter: a drawing's run against the simulated time it
// covers (the "speedup" counter is simulated seconds per real second).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "brick/BrickTransfer.h"
#include "brick/QueueHostLoop.h"
#include "brick/SlotChoice.h"
#include "brick/TBrick.h"
#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/FrontEnd.h"
#include "language/TextEditor.h"
#include "plotter/DrawingDownload.h"
#include "plotter/PlotterInstall.h"
#include "plotter/ResidentLayout.h"
#include "workbench/BrickStation.h"

namespace zevo {
namespace {

using namespace std::chrono_literals;

// The resident plotter program and a drawing installed, ready for Run.
struct Installed {
  explicit Installed(const std::string& drawing) {
    tbrick.OnDownloadDone = [this](TBrick&, std::int16_t errorCode, std::int16_t downloadNo) {
      transfer.DownloadDone(errorCode, downloadNo);
    };
    InstallPlotterProgram(transfer);
    TextEditor editor(drawing);
    RecordingMessageBox testMessages;
    RecordingLogList log;
    FrontEnd frontEnd(editor, testMessages, log);
    frontEnd.Button1Click();
    DownloadDrawing(transfer, frontEnd.Commands(), frontEnd.CommandCount());
    loop.ProcessPendingMessages();
  }

  QueueHostLoop loop;
  BrickStation station{loop};
  TBrick tbrick{station.Control()};
  FixedSlotChoice slot;
  RecordingMessageBox messages;
  BrickTransfer transfer{tbrick, loop, slot, messages};
};

double Seconds(SimTime time) {
  return std::chrono::duration<double>(time).count();
}

// From Run until the drawing task has ended: homing, then the drawing.
void RunDrawing(benchmark::State& state, const std::string& drawing) {
  double simulated = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto installed = std::make_unique<Installed>(drawing);
    VirtualBrick& brick = installed->station.Brick();
    const SimTime start = brick.Now();
    state.ResumeTiming();
    brick.Run();
    do {
      brick.Advance(10ms);
    } while (brick.Tasks()[resident::kStartUpTask].running ||
             brick.Tasks()[resident::kDrawingTask].running);
    simulated += Seconds(brick.Now() - start);
    benchmark::DoNotOptimize(installed->station.Plotter().PenDownMm());
  }
  state.counters["speedup"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
}

void BM_Square(benchmark::State& state) {
  RunDrawing(state, "PEN DOWN REPEAT 4 [ FORWARD 50 RIGHT 90 ] PEN UP *");
}
BENCHMARK(BM_Square)->Unit(benchmark::kMillisecond);

void BM_StarOfSlantedLines(benchmark::State& state) {
  RunDrawing(state, "DIRECTION 45 FORWARD 40 PEN DOWN REPEAT 5 [ FORWARD 30 RIGHT 144 ] PEN UP *");
}
BENCHMARK(BM_StarOfSlantedLines)->Unit(benchmark::kMillisecond);

// After a drawing only the travel-limit task runs on: a minute of it.
void BM_IdleMinute(benchmark::State& state) {
  Installed installed("*");
  VirtualBrick& brick = installed.station.Brick();
  brick.Run();
  brick.Advance(20s);
  for (auto _ : state) brick.Advance(60s);
  state.counters["speedup"] = benchmark::Counter(60.0 * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IdleMinute)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zevo
