// SPDX-License-Identifier: GPL-3.0-or-later
// "PLO&TTER-program" and (with FILE) "Download" into the chosen slot of the virtual brick, through
// the window's actions; then the brick's Run, simulated until every task has ended or the time is
// up; then one line each for the sounds, a safety stop, the instructions the brick could not run,
// the pen and the simulated time.
#include "cli/SimulateCommand.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/BrickOptions.h"
#include "cli/CannotRunLine.h"
#include "cli/CommandLine.h"
#include "cli/HeadlessWindow.h"
#include "cli/PaperPicture.h"
#include "cli/PictureOutput.h"
#include "cli/ProgramFile.h"
#include "cli/StatusReport.h"
#include "cli/TimeLimit.h"
#include "host/ActionError.h"
#include "language/TextEditor.h"
#include "plotter/ResidentLayout.h"
#include "workbench/BrickDriver.h"
#include "workbench/Workbench.h"

namespace zevo::cli {
namespace {

using namespace std::chrono_literals;

// Installs a drawing on a simulated brick, runs it and reports what happened. RunSimulate settles
// the arguments and reads the program before RunAndReport starts; the rest is the action, whose
// outcome decides the status line. Simulation holds a window and a driver working on the same
// station: the window's clicks install, then Run starts the brick and keeps how the run ended and
// how long it took. PrintSummary, Paper and SafetyStopped look back on that run, so they belong
// after it.
constexpr OptionSpec kOptions[] = {{"--slot", true},   {"--seconds", true}, kOutOption,
                                   {"--bytes", false}, {"--port", true},    kTimeLimitOption};
constexpr std::string_view kReportName = "simulate";
constexpr char kSafetyStopFailure[] = "safety stop: the travel-limit task halted the brick";
constexpr int kDefaultSeconds = 600;

// A format with a single conversion may leave b out, as printf ignores surplus arguments. Text
// beyond 95 characters is cut off, because the array also holds the terminating zero.
std::string Format(const char* format, double a, double b = 0) {
  std::array<char, 96> text{};
  std::snprintf(text.data(), text.size(), format, a, b);
  return text.data();
}

double Seconds(SimTime time) {
  return std::chrono::duration<double>(time).count();
}

const char* EndedBy(RunEnd end) {
  switch (end) {
    case RunEnd::DrawingDone:
      return "drawing-done";
    case RunEnd::AllTasksEnded:
      return "end";
    case RunEnd::TimeLimit:
      break;
  }
  return "time-limit";
}

// The byte 0xa5 becomes " a5": its high four bits pick 'a', its low four '5'. A reply that never
// came reads "< (none)", while an empty one would be the bare "<".
std::string HexLine(char direction, const std::optional<Message>& message) {
  std::string line(1, direction);
  if (!message) return line + " (none)";
  static constexpr char kDigits[] = "0123456789abcdef";
  for (std::uint8_t byte : *message) {
    line += ' ';
    line += kDigits[byte >> 4];
    line += kDigits[byte & 15];
  }
  return line;
}

// The headless window, then the brick's Run and the simulated time it takes.
class Simulation {
 public:
  Simulation(Editor& editor, std::int16_t slotIndex, bool bytes,
             const std::optional<BoundPort>& port)
      : window_(editor, slotIndex, port) {
    // Set before any click, so that the exchanges of the installation are printed; Run takes the
    // watcher off again before it starts the brick.
    if (bytes) {
      window_.Station().Link().SetWatcher(
          [](const Message& request, const std::optional<Message>& reply) {
            std::cout << HexLine('>', request) << '\n' << HexLine('<', reply) << '\n';
          });
    }
  }

  HeadlessWindow& Window() { return window_; }

  // The brick's Run button, then simulated time until the drawing is done, every task has ended
  // or limit has passed.
  void Run(SimTime limit) {
    window_.Station().Link().SetWatcher({});
    driver_.Run(window_.Bench().LastPreviewPath());
    end_ = driver_.RunToEnd(limit);
    // Capped, so that a clock standing 600.02 s after the start under a limit of 600 s is still
    // reported as 600.
    elapsed_ = std::min(window_.Station().Brick().Now() - driver_.RunStart(), limit);
  }

  void PrintSummary() const {
    const VirtualBrick& brick = window_.Station().Brick();
    const SimTime runStart = driver_.RunStart();
    std::vector<std::pair<SimTime, std::string>> events;
    for (const SoundPlayed& sound : brick.Sounds()) {
      // Keeps the sounds of the run alone, both ends included: with a start at 12 s and 30 s
      // elapsed, those from 12 to 42 s stay, and one at 15 s prints as 3.000.
      if (sound.start < runStart || sound.start > runStart + elapsed_) continue;
      events.emplace_back(sound.start, "sound " + std::to_string(sound.sound) +
                                           Format(" %.3f", Seconds(sound.start - runStart)));
    }
    for (const StopAllDone& stop : brick.StopAlls()) {
      // Only the travel-limit task's stop counts as a safety stop; a drawing may stop all tasks
      // from another one without being reported here.
      if (stop.time < runStart || stop.task != resident::kTravelLimitTask) continue;
      events.emplace_back(stop.time, Format("safety-stop %.3f", Seconds(stop.time - runStart)));
    }
    for (const CannotRun& refused : brick.CannotRuns()) {
      if (refused.time >= runStart)
        events.emplace_back(refused.time, CannotRunLine(refused, runStart));
    }
    // The events were gathered kind by kind and must come out in order of time. At equal times the
    // stable sort keeps sounds first, then safety stops, then refused instructions.
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& event : events) std::cout << event.second << '\n';
    const PlotterModel& plotter = window_.Station().Plotter();
    std::cout << Format("position %.2f %.2f", plotter.EastMm(), plotter.NorthMm()) << '\n'
              << "pen " << (plotter.PenDown() ? "down" : "up") << '\n'
              << Format("pen-down-mm %.2f", plotter.PenDownMm()) << '\n'
              << Format("simulated-seconds %.3f", Seconds(elapsed_)) << '\n'
              << "ended-by " << EndedBy(end_) << '\n';
  }

  // Uses the same test as the safety-stop lines of PrintSummary; change both together, or the
  // status line and the summary will disagree.
  bool SafetyStopped() const {
    const std::vector<StopAllDone>& stops = window_.Station().Brick().StopAlls();
    return std::any_of(stops.begin(), stops.end(), [this](const StopAllDone& stop) {
      return stop.time >= driver_.RunStart() && stop.task == resident::kTravelLimitTask;
    });
  }

  SimulatedPaper Paper() const {
    const BrickStation& station = window_.Station();
    const TurtleState& turtle = window_.Bench().Turtle();
    return {station.Plotter().Description(), station.Plotter().Trace(),
            window_.Bench().LastPreviewPath(), turtle.GridStep,
            BrickDriver::DrawingStart(station.Brick(), station.Plotter().Description())};
  }

 private:
  HeadlessWindow window_;
  // Must stay below window_: members are initialised in order of declaration, and this one needs
  // the window's station.
  BrickDriver driver_{window_.Station()};
  RunEnd end_ = RunEnd::TimeLimit;
  SimTime elapsed_{0};
};

int RunSimulate(std::span<const std::string_view> arguments) {
  const CommandLine commandLine(arguments, kOptions, 0, 1);
  // Slots are 1 to 5 on the command line but 0 to 4 inside: --slot 3 gives 2, and no option gives
  // 0.
  const auto slotIndex = static_cast<std::int16_t>(commandLine.Number("--slot", 1, 5, 1) - 1);
  const SimTime limit =
      std::chrono::seconds(commandLine.Number("--seconds", 1, 24 * 3600, kDefaultSeconds));
  const bool withFile = commandLine.PositionalCount() == 1;
  const std::string_view fileName = withFile ? commandLine.Positional(0) : kReportName;
  std::optional<PictureOutput> picture;
  if (const std::optional<std::string_view> out = commandLine.Value("--out")) {
    picture.emplace(*out, withFile ? fileName : std::string_view());
  }
  TextEditor editor(withFile ? ReadProgramFile(fileName) : "");
  std::optional<BoundPort> port;
  if (const std::optional<std::string_view> value = commandLine.Value("--port")) {
    port = ParseBoundPort(*value);
  }
  Simulation simulation(editor, slotIndex, commandLine.Has("--bytes"), port);
  HeadlessWindow& window = simulation.Window();
  ApplyTimeLimit(commandLine, window.Bench());
  // As for render, the picture belongs to the action: no ok without it.
  return RunAndReport(fileName, editor, [&]() -> std::optional<int> {
    window.Run(&Workbench::PLOTTERprogram1Click);
    window.ThrowOnMessage();
    if (withFile) {
      window.Run(&Workbench::Button2Click);
      // Asked before ThrowOnMessage, so that an error in the program ends as an "error" line with
      // its code and selection. The brick is then not run and no picture is written.
      if (const std::optional<int> code = window.Bench().Front().ReportedCode()) return code;
      window.ThrowOnMessage();
    }
    simulation.Run(limit);
    simulation.PrintSummary();
    if (picture) picture->Write(PaperBytes(simulation.Paper(), picture->Format()));
    // Thrown last, so that the summary is printed and the picture written even though the command
    // ends as a failure.
    if (simulation.SafetyStopped()) throw ActionError(Phrase::Verbatim(kSafetyStopFailure));
    return std::nullopt;
  });
}

}  // namespace

Command SimulateCommand() {
  return {"simulate",
          "[FILE] [--slot N] [--seconds S] [--out PICTURE] [--bytes] [--port N=DEVICE|virtual] "
          "[--time-limit S]",
          "\"PLO&TTER-program\" and \"Download\" on the virtual brick (with --port through "
          "that port, the virtual brick taking what a device's brick took), then Run: prints "
          "the sounds, a safety stop, the pen and the time",
          RunSimulate};
}

}  // namespace zevo::cli
