// Speed of the preview: interpreted records per second on a canvas that draws nothing, and a
// whole Test run of a long program.
#include <benchmark/benchmark.h>

#include <string>

#include "TestRunBench.h"
#include "preview/ForwardMove.h"

namespace zevo {
namespace {

void BM_NestedForwardRight(benchmark::State& state) {
  NullCanvas canvas;
  TestRun run(kNestedForwardRight, canvas);
  for (auto _ : state) run.Button1Click(state);
  state.counters["records/s"] =
      benchmark::Counter(kNestedForwardRightRecords * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NestedForwardRight)->Unit(benchmark::kMillisecond);

// 500 × 500 × 500 RIGHT 1, with 250 500 activations around them.
void BM_TripleRepeatZero(benchmark::State& state) {
  NullCanvas canvas;
  TestRun run("REPEAT 0 [ REPEAT 0 [ REPEAT 0 [ RIGHT 1 ] ] ] *", canvas);
  for (auto _ : state) run.Button1Click(state);
  state.counters["records/s"] = benchmark::Counter(
      125250501.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TripleRepeatZero)->Unit(benchmark::kMillisecond)->Iterations(3);

// 2000 lines: moves, turns, pen changes and small repeats, commented, 1998 records in all.
std::string LongProgram() {
  const char* const kLines[] = {"PEN DOWN",      "FORWARD 12 / a step",
                                "RIGHT 7",       "REPEAT 3 [ FORWARD 4 LEFT 120 ]",
                                "DIRECTION NNE", "PEN UP",
                                "LEFT 33"};
  std::string text;
  for (int line = 0; line < 1999; ++line) text += std::string(kLines[line % 7]) + "\r\n";
  return text + "*\r\n";
}

void BM_TestOf2000Lines(benchmark::State& state) {
  NullCanvas canvas;
  TestRun run(LongProgram(), canvas);
  for (auto _ : state) run.Button1Click(state);
}
BENCHMARK(BM_TestOf2000Lines)->Unit(benchmark::kMicrosecond);

// One FORWARD's move at a new heading each time, against computing the sine and the cosine.
void BM_MoveForward(benchmark::State& state) {
  TurtleState turtle;
  std::int32_t heading = 0;
  for (auto _ : state) {
    turtle.Heading = TurtleReal(++heading);
    MoveForward(turtle, 5);
    benchmark::DoNotOptimize(turtle);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MoveForward);

void BM_MoveForwardDirectly(benchmark::State& state) {
  TurtleState turtle;
  std::int32_t heading = 0;
  for (auto _ : state) {
    turtle.Heading = TurtleReal(++heading);
    MoveForwardDirectly(turtle, 5);
    benchmark::DoNotOptimize(turtle);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MoveForwardDirectly);

}  // namespace
}  // namespace zevo
