// SPDX-License-Identifier: GPL-3.0-or-later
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
  RunTests(state, kNestedForwardRight, kNestedForwardRightRecords, canvas);
}
BENCHMARK(BM_NestedForwardRight)->Unit(benchmark::kMillisecond);

// 500 × 500 × 500 RIGHT 1, with 250 500 repeat records around them.
void BM_TripleRepeatZero(benchmark::State& state) {
  NullCanvas canvas;
  RunTests(state, "REPEAT 0 [ REPEAT 0 [ REPEAT 0 [ RIGHT 1 ] ] ] *", 125250501.0, canvas);
}
BENCHMARK(BM_TripleRepeatZero)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TestOf2000Lines(benchmark::State& state) {
  NullCanvas canvas;
  TestRun run(LongProgram(), canvas);
  for (auto _ : state) run.Button1Click(state);
}
BENCHMARK(BM_TestOf2000Lines)->Unit(benchmark::kMicrosecond);

// One FORWARD's move at a new heading each time: the quick way against computing the sine and the
// cosine.
template <void (*Move)(TurtleState&, std::int32_t)>
void BM_Move(benchmark::State& state) {
  TurtleState turtle;
  std::int32_t heading = 0;
  for (auto _ : state) {
    turtle.Heading = TurtleReal(++heading);
    Move(turtle, 5);
    benchmark::DoNotOptimize(turtle);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Move<MoveForward>)->Name("BM_MoveForward");
BENCHMARK(BM_Move<MoveForwardDirectly>)->Name("BM_MoveForwardDirectly");

}  // namespace
}  // namespace zevo
