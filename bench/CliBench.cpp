// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of zevoc's commands in the process: simulate against check and the virtual brick's own
// run of the same drawing, whose sum is what simulate cannot do without.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CheckCommand.h"
#include "cli/SimulateCommand.h"
#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/FrontEnd.h"
#include "language/TextEditor.h"
#include "workbench/BrickDriver.h"
#include "workbench/PaperPath.h"
#include "workbench/ScratchBrick.h"

namespace zevo {
namespace {

// 512 000 moves of one step each: a preview long enough to weigh against the simulation.
constexpr char kProgram[] = "REPEAT 512 [ REPEAT 1000 [ FORWARD 1 RIGHT 1 ] ] *\r\n";
constexpr int kSimulatedSeconds = 10;

// The program as a file in a scratch folder, removed at the end.
class ProgramFile {
 public:
  ProgramFile() {
    char folder[] = "/tmp/zevo-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr) std::abort();
    folder_ = folder;
    path_ = folder_ + "/drawing.ZVO";
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    if (file == nullptr) std::abort();
    std::fputs(kProgram, file);
    std::fclose(file);
  }
  ~ProgramFile() {
    std::remove(path_.c_str());
    rmdir(folder_.c_str());
  }
  const std::string& Path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
};

// While it lives, standard output goes to an unnamed scratch file, so that the benchmark's own
// report stays readable.
class SilencedOutput {
 public:
  SilencedOutput() {
    std::cout.flush();
    std::fflush(stdout);
    kept_ = dup(STDOUT_FILENO);
    const int scratch = open("/tmp", O_TMPFILE | O_WRONLY, 0600);
    if (kept_ < 0 || scratch < 0) std::abort();
    dup2(scratch, STDOUT_FILENO);
    close(scratch);
  }
  ~SilencedOutput() {
    std::cout.flush();
    std::fflush(stdout);
    dup2(kept_, STDOUT_FILENO);
    close(kept_);
  }
  SilencedOutput(const SilencedOutput&) = delete;
  SilencedOutput& operator=(const SilencedOutput&) = delete;

 private:
  int kept_ = -1;
};

void RunCommand(benchmark::State& state, const cli::Command& command,
                const std::vector<std::string_view>& arguments) {
  const SilencedOutput silenced;
  for (auto _ : state) {
    if (command.run(arguments) != cli::kExitOk) state.SkipWithError("the command failed");
  }
}

void BM_Check(benchmark::State& state) {
  const ProgramFile file;
  RunCommand(state, cli::CheckCommand(), {file.Path()});
}
BENCHMARK(BM_Check)->Unit(benchmark::kMillisecond);

// The same drawing as simulate runs it, without its preview: the front end's command list
// installed and downloaded, then Run for the same simulated time.
void BM_SimulationOnly(benchmark::State& state) {
  for (auto _ : state) {
    TextEditor editor(kProgram);
    RecordingMessageBox messages;
    RecordingLogList log;
    FrontEnd front(editor, messages, log);
    front.Button1Click();
    ScratchBrick scratch(front.Commands(), front.CommandCount());
    BrickDriver driver(scratch.station);
    driver.Run(PaperPath());
    benchmark::DoNotOptimize(driver.RunToEnd(std::chrono::seconds(kSimulatedSeconds)));
  }
}
BENCHMARK(BM_SimulationOnly)->Unit(benchmark::kMillisecond);

void BM_Simulate(benchmark::State& state) {
  const ProgramFile file;
  const std::string seconds = std::to_string(kSimulatedSeconds);
  RunCommand(state, cli::SimulateCommand(), {file.Path(), "--seconds", seconds});
}
BENCHMARK(BM_Simulate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zevo
