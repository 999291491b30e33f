// SPDX-License-Identifier: GPL-3.0-or-later
// How long one Test run takes on the largest texts the front end accepts.
#include <benchmark/benchmark.h>

#include <string>

#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/FrontEnd.h"
#include "language/TextEditor.h"

namespace zevo {
namespace {

// 2000 lines, one command each (the list's capacity), each line with a comment behind it.
std::string FullProgram() {
  std::string text;
  for (int line = 0; line < 1999; ++line) text += "FORWARD 10 / one step of the drawing\r\n";
  return text + "RIGHT 90 *\r\n";
}

// 2000 lines of 80 characters of comment: the scan without the translation.
std::string LongComments() {
  std::string text;
  for (int line = 0; line < 1999; ++line) text += "/" + std::string(79, 'x') + "\r\n";
  return text + "*\r\n";
}

void RunTest(benchmark::State& state, const std::string& text) {
  TextEditor editor(text);
  RecordingMessageBox messages;
  RecordingLogList log;
  FrontEnd frontEnd(editor, messages, log);
  for (auto _ : state) {
    frontEnd.Button1Click();
    benchmark::DoNotOptimize(frontEnd.CommandCount());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}

void BM_TestRunFullList(benchmark::State& state) {
  RunTest(state, FullProgram());
}
void BM_TestRunLongComments(benchmark::State& state) {
  RunTest(state, LongComments());
}

BENCHMARK(BM_TestRunFullList);
BENCHMARK(BM_TestRunLongComments);

}  // namespace
}  // namespace zevo
