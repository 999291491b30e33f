// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual brick and its plotter behind a pseudo-terminal, in real time: the device's path
// first, then a line for each sound, safety stop, instruction it cannot run and pen change as it
// happens; run, stop and quit from standard input; the paper written at the end.
#include "cli/BrickCommand.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <deque>
#include <iostream>
#include <optional>
#include <string>

#include "cli/CannotRunLine.h"
#include "cli/CommandLine.h"
#include "cli/CommandLineError.h"
#include "cli/PaperPicture.h"
#include "cli/PictureOutput.h"
#include "cli/StatusReport.h"
#include "device/PseudoTerminal.h"
#include "device/TowerDevice.h"
#include "host/ActionError.h"
#include "plotter/ResidentLayout.h"
#include "preview/Surface.h"
#include "simulator/BrickPeer.h"
#include "simulator/PlotterModel.h"
#include "workbench/BrickDriver.h"

namespace zevo::cli {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Runs a simulated brick against the wall clock and joins it to a pseudo-terminal, so that another
// program can talk to it as to a device. RunBrick checks the options and hands over to Run, a
// single loop that moves the simulation on, takes in bytes and commands, sends the replies that
// are due and prints what is new. Replies wait in a queue with their times, and counters remember
// which events were printed. The loop ends on a signal or on quit; then the picture is written and
// the summary printed.
constexpr OptionSpec kOptions[] = {
    {"--no-echo", false}, {"--wire-time", true}, kOutOption, {"--no-firmware", false}};
// A brick whose batteries were out too long: its ROM answers, its firmware is gone.
constexpr BrickVersions kFirmwareGone{3, 1, 0, 0};
// The longest wait of one turn. Without any input the brick still moves on and queued replies
// still leave, up to about this much after their time.
constexpr auto kTick = 10ms;

// Set by the signal handler and by the quit command alike. The type is one that a handler may
// write while the loop reads it.
volatile sig_atomic_t ended = 0;

void EndOnSignal(int) {
  ended = 1;
}

// A signal that arrives during poll makes it return early, so the loop sees the flag without
// waiting out the tick.
void CatchEndSignals() {
  struct sigaction action {};
  action.sa_handler = EndOnSignal;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// The format must hold exactly one conversion for a double: " %.3f" with one and a half seconds
// gives " 1.500".
std::string Seconds(const char* format, SimTime time) {
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), format, std::chrono::duration<double>(time).count());
  return text.data();
}

std::string Position(const PlotterModel& plotter) {
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), "position %.2f %.2f", plotter.EastMm(),
                plotter.NorthMm());
  return text.data();
}

class BrickBehindTerminal {
 public:
  BrickBehindTerminal(bool echo, bool wireTime, const BrickDescription& description)
      : brick_(plotter_, description), peer_(brick_, echo, wireTime) {}

  int Run(const std::optional<PictureOutput>& picture) {
    device::PseudoTerminal terminal;
    // The flush lets a program that reads this output through a pipe learn the path at once.
    std::cout << "device " << terminal.DevicePath() << std::endl;
    CatchEndSignals();
    const Clock::time_point start = Clock::now();
    bool input = true;
    while (ended == 0) {
      std::array<pollfd, 2> ready{{{terminal.Fd(), POLLIN, 0}, {0, POLLIN, 0}}};
      // Once standard input has ended, only the terminal is polled; an ended input would stay
      // ready and make poll return at once in every turn.
      poll(ready.data(), input ? 2 : 1, static_cast<int>(kTick.count()));
      const auto now = Clock::now();
      const auto elapsed = std::chrono::duration_cast<SimTime>(now - start);
      // Advances by the difference of two totals since the start, so late turns and rounding do
      // not add up: totals of 10 ms and then 23 ms advance the brick by 10 and 13. It comes before
      // Receive so that a message meets the brick at the present time.
      brick_.Advance(elapsed - advanced_);
      advanced_ = elapsed;
      if ((ready[0].revents & POLLIN) != 0) Receive(terminal.Fd(), now);
      // A hang-up is read as well, because that read is what reports the end of input and turns
      // the polling of it off.
      if (input && (ready[1].revents & (POLLIN | POLLHUP)) != 0) input = ReadCommands();
      // Follows Receive so that a reply without delay leaves in the same turn.
      Send(terminal.Fd(), now);
      PrintEvents();
    }
    if (picture) {
      try {
        picture->Write(PaperBytes(Paper(), picture->Format()));
      } catch (const ActionError& error) {
        // The position and pen lines are still printed when the picture fails; only the status and
        // the exit code change.
        PrintSummary(std::string("failure ") + error.what());
        return kExitError;
      }
    }
    PrintSummary("ok");
    return kExitOk;
  }

 private:
  struct Due {
    Clock::time_point at;
    Bytes bytes;
  };

  void Receive(int fd, Clock::time_point now) {
    std::array<std::uint8_t, 512> buffer{};
    const ssize_t count = read(fd, buffer.data(), buffer.size());
    if (count <= 0) return;
    for (BrickPeer::Outgoing& outgoing :
         peer_.Receive(std::span(buffer.data(), static_cast<std::size_t>(count)))) {
      // Bytes go out one after the other, each when the one before has gone.
      const Clock::time_point after = due_.empty() ? now : std::max(now, due_.back().at);
      // The delay counts from the piece queued before, or from now if that time has passed. Two
      // pieces with 5 ms each, queued at 100 ms on an empty queue, leave at 105 and 110 ms. The
      // queue is thus in order of time, and Send need only look at its front.
      due_.push_back({after + outgoing.delay, std::move(outgoing.bytes)});
    }
  }

  void Send(int fd, Clock::time_point now) {
    while (!due_.empty() && due_.front().at <= now) {
      const Bytes& bytes = due_.front().bytes;
      // When the terminal can take nothing more, the piece stays at the front and is tried again
      // next turn.
      if (write(fd, bytes.data(), bytes.size()) < 0 && errno == EAGAIN) return;
      due_.pop_front();
    }
  }

  // run: the Run button; stop: the Run button while a program runs; quit: the end.
  bool ReadCommands() {
    // Returns false at the end of input or on a failed read, which ends the polling of it while
    // the brick runs on.
    std::array<char, 256> buffer{};
    const ssize_t count = read(0, buffer.data(), buffer.size());
    if (count <= 0) return false;
    // A read may end in mid-line: "ru" and then "n\nst" runs one command and keeps "st" for later.
    pending_.append(buffer.data(), static_cast<std::size_t>(count));
    for (std::size_t end = pending_.find('\n'); end != std::string::npos;
         end = pending_.find('\n')) {
      const std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      if (line == "run") {
        brick_.Run();
      } else if (line == "stop") {
        brick_.Stop();
      } else if (line == "quit") {
        // Ends the loop only at its next test, so this turn still sends and prints.
        ended = 1;
      } else if (!line.empty()) {
        // A mistyped command would otherwise seem to be taken while nothing happens.
        std::cerr << "zevoc brick: unknown command '" << line << "': run, stop or quit\n";
      }
    }
    return true;
  }

  void PrintEvents() {
    const auto& sounds = brick_.Sounds();
    // A sound is told when it starts to play: the brick plays its sounds one after the other.
    for (; soundsShown_ < sounds.size() && sounds[soundsShown_].start <= brick_.Now();
         ++soundsShown_) {
      const SoundPlayed& sound = sounds[soundsShown_];
      std::cout << (sound.sound == kToneSound ? "tone " + std::to_string(sound.frequency)
                                              : "sound " + std::to_string(sound.sound))
                << Seconds(" %.3f", sound.start) << '\n';
    }
    const auto& stops = brick_.StopAlls();
    for (; stopsShown_ < stops.size(); ++stopsShown_) {
      // Stops by other tasks are passed over but still counted as shown, so they are not looked at
      // again.
      if (stops[stopsShown_].task != resident::kTravelLimitTask) continue;
      std::cout << Seconds("safety-stop %.3f", stops[stopsShown_].time) << '\n';
    }
    const auto& refused = brick_.CannotRuns();
    for (; refusedShown_ < refused.size(); ++refusedShown_) {
      std::cout << CannotRunLine(refused[refusedShown_]) << '\n';
    }
    // Compares with the state last printed, which starts as up, so a pen that stays up prints
    // nothing.
    if (plotter_.PenDown() != penDown_) {
      penDown_ = plotter_.PenDown();
      std::cout << Position(plotter_) << '\n' << "pen " << (penDown_ ? "down" : "up") << '\n';
    }
    std::cout.flush();
  }

  void PrintSummary(const std::string& status) const {
    std::array<char, 64> length{};
    std::snprintf(length.data(), length.size(), "pen-down-mm %.2f", plotter_.PenDownMm());
    std::cout << Position(plotter_) << '\n'
              << "pen " << (plotter_.PenDown() ? "down" : "up") << '\n'
              << length.data() << '\n'
              << Seconds("simulated-seconds %.3f", brick_.Now()) << std::endl;
    PrintStatusLine(status);
  }

  SimulatedPaper Paper() const {
    return {plotter_.Description(), plotter_.Trace(), PaperPath{}, Surface::kDesignedGridStep,
            BrickDriver::DrawingStart(brick_, plotter_.Description())};
  }

  // The constructor hands plotter_ to brick_ and brick_ to peer_, so the three must stay declared
  // in this order.
  PlotterModel plotter_;
  VirtualBrick brick_;
  BrickPeer peer_;
  SimTime advanced_{0};
  std::deque<Due> due_;
  std::string pending_;
  std::size_t soundsShown_ = 0;
  std::size_t stopsShown_ = 0;
  std::size_t refusedShown_ = 0;
  bool penDown_ = false;
};

int RunBrick(std::span<const std::string_view> arguments) {
  const CommandLine commandLine(arguments, kOptions, 0);
  // Without the option the wire time is real; any other word than the two is refused as a usage
  // error.
  const std::string_view wireTime = commandLine.Value("--wire-time").value_or("real");
  if (wireTime != "real" && wireTime != "none") {
    throw CommandLineError("--wire-time takes real or none", true);
  }
  // A picture name that cannot be written is refused before the brick starts.
  std::optional<PictureOutput> picture;
  if (const std::optional<std::string_view> out = commandLine.Value("--out")) {
    picture.emplace(*out, std::string_view{});
    try {
      picture->CheckFolder();
    } catch (const ActionError& error) {
      PrintStatusLine(std::string("failure ") + error.what());
      return kExitError;
    }
  }
  BrickDescription description;
  if (commandLine.Has("--no-firmware")) description.versions = kFirmwareGone;
  BrickBehindTerminal brick(!commandLine.Has("--no-echo"), wireTime == "real", description);
  try {
    // The pseudo-terminal is opened inside Run, so a problem with the device ends here, with a
    // failure line and no summary.
    return brick.Run(picture);
  } catch (const device::DeviceProblem& problem) {
    PrintStatusLine(std::string("failure ") + problem.what());
    return kExitError;
  }
}

}  // namespace

Command BrickCommand() {
  return {"brick", "[--no-echo] [--wire-time real|none] [--no-firmware] [--out PICTURE]",
          "the virtual brick and plotter in real time behind a pseudo-terminal: prints its "
          "device, then the sounds, safety stops and pen changes; run, stop, quit on standard "
          "input",
          RunBrick};
}

}  // namespace zevo::cli
