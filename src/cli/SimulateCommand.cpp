// SPDX-License-Identifier: GPL-3.0-or-later
// "PLO&TTER-program" and (with FILE) "Download" into the chosen slot of the virtual brick, through
// the window's actions; then the brick's Run, simulated until every task has ended or the time is
// up; then one line each for the sounds, a safety stop, the pen and the simulated time.
#include "cli/SimulateCommand.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "brick/QueueHostLoop.h"
#include "brick/SlotChoice.h"
#include "cli/BrickOptions.h"
#include "cli/CommandLine.h"
#include "cli/PaperPicture.h"
#include "cli/PictureOutput.h"
#include "cli/PortControl.h"
#include "cli/PrintingMessageBox.h"
#include "cli/ProgramFile.h"
#include "cli/StatusReport.h"
#include "cli/TimeLimit.h"
#include "device/TowerLink.h"
#include "host/ActionError.h"
#include "host/RecordingLogList.h"
#include "language/TextEditor.h"
#include "plotter/ResidentLayout.h"
#include "preview/RecordingCanvas.h"
#include "simulator/MirroredLink.h"
#include "simulator/SimulatedBrick.h"
#include "workbench/BrickDriver.h"
#include "workbench/Workbench.h"

namespace zevo::cli {
namespace {

using namespace std::chrono_literals;

constexpr OptionSpec kOptions[] = {{"--slot", true},   {"--seconds", true}, {"--out", true},
                                   {"--bytes", false}, {"--port", true},    kTimeLimitOption};
constexpr std::string_view kReportName = "simulate";
constexpr char kSafetyStopFailure[] = "safety stop: the travel-limit task halted the brick";
constexpr int kDefaultSeconds = 600;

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

// A window whose Brick1 is the compiling control with the virtual brick behind it: on port 1, or
// on the port that --port binds to it. A port bound to a tower's device sends there, and the
// virtual brick takes every message the brick at the other end answered, so that it runs what
// that brick now holds.
class Simulation {
 public:
  Simulation(Editor& editor, std::int16_t slotIndex, bool bytes,
             const std::optional<BoundPort>& port)
      : port_(port ? std::make_unique<PortControl>(loop_, *port, &station_.Link(), MirrorOpener())
                   : nullptr),
        slot_(slotIndex),
        noDrawing_(nullptr),
        canvas_(noDrawing_),
        workbench_(editor, messages_, log_, canvas_,
                   {port_ ? port_->Control() : station_.Control(), loop_, slot_}) {
    workbench_.SetUpSurface(Surface::kDesignedArea);
    if (bytes) {
      station_.Link().SetWatcher([](const Message& request, const std::optional<Message>& reply) {
        std::cout << HexLine('>', request) << '\n' << HexLine('<', reply) << '\n';
      });
    }
  }

  // One of the window's actions, then the events it left pending, as the window's loop would.
  void RunAction(void (Workbench::*action)()) {
    (workbench_.*action)();
    loop_.ProcessPendingMessages();
    if (port_) port_->ReportProblem();
  }
  // Throws the first message box shown: the action did not reach its end on the brick.
  void ThrowOnMessage() const {
    if (messages_.First()) throw ActionError(*messages_.First());
  }
  const Workbench& Bench() const { return workbench_; }
  Workbench& Bench() { return workbench_; }

  // The brick's Run button, then simulated time until the drawing is done, every task has ended
  // or limit has passed.
  void Run(SimTime limit) {
    station_.Link().SetWatcher({});
    driver_.Run(workbench_.LastPreviewPath());
    end_ = driver_.RunToEnd(limit);
    elapsed_ = std::min(station_.Brick().Now() - driver_.RunStart(), limit);
  }

  void PrintSummary() const {
    const VirtualBrick& brick = station_.Brick();
    const SimTime runStart = driver_.RunStart();
    std::vector<std::pair<SimTime, std::string>> events;
    for (const SoundPlayed& sound : brick.Sounds()) {
      if (sound.start < runStart || sound.start > runStart + elapsed_) continue;
      events.emplace_back(sound.start, "sound " + std::to_string(sound.sound) +
                                           Format(" %.3f", Seconds(sound.start - runStart)));
    }
    for (const StopAllDone& stop : brick.StopAlls()) {
      if (stop.time < runStart || stop.task != resident::kTravelLimitTask) continue;
      events.emplace_back(stop.time, Format("safety-stop %.3f", Seconds(stop.time - runStart)));
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& event : events) std::cout << event.second << '\n';
    const PlotterModel& plotter = station_.Plotter();
    std::cout << Format("position %.2f %.2f", plotter.EastMm(), plotter.NorthMm()) << '\n'
              << "pen " << (plotter.PenDown() ? "down" : "up") << '\n'
              << Format("pen-down-mm %.2f", plotter.PenDownMm()) << '\n'
              << Format("simulated-seconds %.3f", Seconds(elapsed_)) << '\n'
              << "ended-by " << EndedBy(end_) << '\n';
  }

  bool SafetyStopped() const {
    const std::vector<StopAllDone>& stops = station_.Brick().StopAlls();
    return std::any_of(stops.begin(), stops.end(), [this](const StopAllDone& stop) {
      return stop.time >= driver_.RunStart() && stop.task == resident::kTravelLimitTask;
    });
  }

  SimulatedPaper Paper() const {
    const TurtleState& turtle = workbench_.Turtle();
    return {station_.Plotter().Description(), station_.Plotter().Trace(),
            workbench_.LastPreviewPath(), turtle.GridStep,
            BrickDriver::DrawingStart(station_.Brick(), station_.Plotter().Description())};
  }

 private:
  PortLinks::DeviceOpener MirrorOpener() {
    return [this](const std::string& path, std::string& problem) -> std::unique_ptr<Link> {
      std::unique_ptr<Link> link = device::OpenTowerLink(path, problem);
      if (!link) return nullptr;
      return std::make_unique<MirroredLink>(std::move(link), station_.Link());
    };
  }

  QueueHostLoop loop_;
  SimulatedBrick station_{loop_, {}, {}, resident::ProgramVariables()};
  std::unique_ptr<PortControl> port_;
  FixedSlotChoice slot_;
  // The window's error boxes: a Test error also becomes the status line.
  PrintingMessageBox messages_{std::cout};
  RecordingLogList log_;
  std::ostream noDrawing_;  // the preview is drawn but not shown
  RecordingCanvas canvas_;
  Workbench workbench_;
  BrickDriver driver_{station_};
  RunEnd end_ = RunEnd::TimeLimit;
  SimTime elapsed_{0};
};

int RunSimulate(std::span<const std::string_view> arguments) {
  const CommandLine commandLine(arguments, kOptions, 0, 1);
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
  ApplyTimeLimit(commandLine, simulation.Bench());
  // As for render, the picture belongs to the action: no ok without it.
  return RunAndReport(fileName, editor, [&]() -> std::optional<int> {
    simulation.RunAction(&Workbench::PLOTTERprogram1Click);
    simulation.ThrowOnMessage();
    if (withFile) {
      simulation.RunAction(&Workbench::Button2Click);
      if (const std::optional<int> code = simulation.Bench().Front().ReportedCode()) return code;
      simulation.ThrowOnMessage();
    }
    simulation.Run(limit);
    simulation.PrintSummary();
    if (picture) picture->Write(PaperBytes(simulation.Paper(), picture->Format()));
    if (simulation.SafetyStopped()) throw ActionError(kSafetyStopFailure);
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
