// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark support: a workbench that runs "Test" on a program text, on a canvas of one's choice.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/TextEditor.h"
#include "preview/Canvas.h"
#include "preview/NullCanvas.h"
#include "preview/Surface.h"
#include "workbench/Workbench.h"

namespace zevo {

class TestRun {
 public:
  TestRun(const std::string& program, Canvas& canvas, ImageSize area = Surface::kDesignedArea)
      : editor_(program), workbench_(editor_, messages_, log_, canvas) {
    workbench_.SetUpSurface(area);
  }

  // One "Test", to the end of a preview on its worker too; fails the benchmark when the program
  // does not draw to its end.
  void Button1Click(benchmark::State& state) {
    workbench_.Button1Click();
    if (workbench_.RunningPreview() != nullptr) workbench_.EndPreview();
    if (workbench_.Front().ReportedCode()) state.SkipWithError("the program reports an error");
  }

  Workbench& Bench() { return workbench_; }

 private:
  TextEditor editor_;
  RecordingMessageBox messages_;
  RecordingLogList log_;
  Workbench workbench_;
};

inline const std::string kNestedForwardRight = "REPEAT 500 [ REPEAT 500 [ FORWARD 1 RIGHT 1 ] ] *";
// Records interpreted by one run of it: FORWARD and RIGHT 250 000 times each, the inner REPEAT
// 500 times, the outer once.
inline constexpr double kNestedForwardRightRecords = 2.0 * 500 * 500 + 500 + 1;

// 2000 lines: moves, turns, pen changes, small repeats and comments, 1999 records in all.
inline std::string LongProgram() {
  const char* const kLines[] = {"PEN DOWN",
                                "FORWARD 12 / a step",
                                "RIGHT 7",
                                "/ a short repeat",
                                "REPEAT 2 [ FORWARD 4 ]",
                                "DIRECTION NNE",
                                "/ and a turn",
                                "LEFT 33"};
  std::string text;
  for (int line = 0; line < 1999; ++line) text += std::string(kLines[line % 8]) + "\r\n";
  return text + "*\r\n";
}

// Test runs of program for the benchmark's iterations, counting the records each run interprets.
inline void RunTests(benchmark::State& state, const std::string& program, double recordsPerRun,
                     Canvas& canvas) {
  TestRun run(program, canvas);
  for (auto _ : state) run.Button1Click(state);
  state.counters["records/s"] = benchmark::Counter(
      recordsPerRun * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace zevo
