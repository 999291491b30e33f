// SPDX-License-Identifier: GPL-3.0-or-later
// What the serial link gets through over a pseudo-terminal to the virtual brick with the link's
// own waits, on a clean line and lines that lose or corrupt bytes at seeded rates: per transfer
// the messages, the tries sent again, the seconds, whether the brick holds the whole transfer, and
// whether a transfer said ok while the brick holds anything but what was compiled (never
// allowed); and how soon an install fails once the brick is switched off or the tower's device
// goes away in its middle. The wire's own time at 2400 baud is not in these seconds (the
// pseudo-terminal passes bytes at once): wireSeconds adds what the bytes sent and answered take.
//
// Every row runs once per seed, seeds 1 to 10 unless --seeds=FIRST[-LAST] says otherwise, so that
// bench/link-seeds can run the seeds of a slow row as processes side by side.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "TerminalPeer.h"
#include "brick/BrickMessages.h"
#include "brick/CompilingControl.h"
#include "brick/ForwardingLink.h"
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
#include "simulator/VirtualBrickLink.h"
#include "workbench/Workbench.h"

namespace zevo {
namespace {

using Clock = std::chrono::steady_clock;

std::uint32_t firstSeed = 1;
int seeds = 10;

double Seconds(Clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

double WireSeconds(double bytes) {
  return bytes * kLinkBitsPerByte / kLinkBaud;
}

// The tower's link, counting each message, each try sent again, the bytes on the wire, the parts
// begun (a part sent again begins again), and the tries that got no reply with the time they took.
class CountingLink : public ForwardingLink {
 public:
  explicit CountingLink(const std::string& device) : CountingLink(TowerOn(device)) {}
  std::optional<Message> Transact(const Message& request) override {
    std::optional<Message> reply = ForwardingLink::Transact(request);
    ++messages;
    retries += Retries();
    const std::uint8_t opcode = BaseOpcode(request[0]);
    if (opcode == static_cast<std::uint8_t>(MessageCode::StartTaskDownload) ||
        opcode == static_cast<std::uint8_t>(MessageCode::StartSubroutineDownload)) {
      ++partsBegun;
    }
    std::size_t bytes = FramedSize(request.size()) * static_cast<std::size_t>(Retries() + 1);
    if (reply) bytes += FramedSize(reply->size());
    wireBytes += bytes;
    ended_.push_back({Clock::now(), bytes});
    return reply;
  }
  // Of the messages that ended after moment, their bytes on the wire.
  std::size_t WireBytesEndedAfter(Clock::time_point moment) const {
    std::size_t bytes = 0;
    for (const auto& [end, count] : ended_) bytes += end > moment ? count : 0;
    return bytes;
  }

  int messages = 0;
  int retries = 0;
  int partsBegun = 0;
  std::size_t wireBytes = 0;  // every try (its echo comes back as it goes out), every reply
  int lostTries = 0;          // tries that ended without a reply
  int lostUnechoed = 0;       // of them, those whose echo did not come back whole
  double lostSeconds = 0;     // from their writing to their end

 private:
  explicit CountingLink(std::unique_ptr<device::TowerLink> tower)
      : ForwardingLink(Watched(std::move(tower))) {}
  static std::unique_ptr<device::TowerLink> TowerOn(const std::string& device) {
    return std::make_unique<device::TowerLink>(device);
  }
  std::unique_ptr<Link> Watched(std::unique_ptr<device::TowerLink> tower) {
    tower->Serial().SetWatcher([this](const LinkEvent& event) { Watch(event); });
    return tower;
  }
  void Watch(const LinkEvent& event) {
    if (event.kind == LinkEvent::Sent) {
      sentAt_ = event.time;
      echoed_ = false;
    } else if (event.kind == LinkEvent::Echo) {
      echoed_ = true;
    } else if (event.kind == LinkEvent::NoReply || event.kind == LinkEvent::NoEcho) {
      ++lostTries;
      lostUnechoed += echoed_ ? 0 : 1;
      lostSeconds += Seconds(event.time - sentAt_);
    }
  }

  std::vector<std::pair<Clock::time_point, std::size_t>> ended_;
  Clock::time_point sentAt_;
  bool echoed_ = false;
};

// A window whose Brick1 is the compiling control on port 1, the link given.
class LinkWindow {
 public:
  LinkWindow(Link& link, const std::string& program) : link_(link), editor_(program) {}

  void Run(void (Workbench::*action)()) {
    (workbench_.*action)();
    loop_.ProcessPendingMessages();
  }

  RecordingMessageBox messages;

 private:
  Link& link_;
  TextEditor editor_;
  QueueHostLoop loop_;
  CompilingControl control_{loop_,
                            [this](int port) -> Link* { return port == 1 ? &link_ : nullptr; },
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

// Every task and subroutine of every slot the same in both bricks.
bool SameMemory(const VirtualBrick& a, const VirtualBrick& b) {
  for (int slot = 0; slot < kProgramSlots; ++slot) {
    for (const auto& [kind, count] : {std::pair{DefinitionKind::Task, kTasks},
                                      std::pair{DefinitionKind::Subroutine, kSubroutines}}) {
      for (int number = 0; number < count; ++number) {
        const ByteCode* left = a.Memory().Code(slot, kind, number);
        const ByteCode* right = b.Memory().Code(slot, kind, number);
        if ((left == nullptr) != (right == nullptr) || (left != nullptr && *left != *right)) {
          return false;
        }
      }
    }
  }
  return true;
}

// What the brick holds after the action over a faultless in-process link.
void Compiled(const std::string& program, void (Workbench::*action)(), VirtualBrick& brick) {
  VirtualBrickLink link(brick);
  LinkWindow window(link, program);
  window.Run(action);
}

using Action = void (Workbench::*)();

struct Row {
  std::string program;
  Action action;
  // A Download into a slot without the plotter program is refused: its brick holds the program,
  // installed over a faultless link, before the row's transfer.
  bool installedFirst;
};

Row RowOf(const std::string& example) {
  if (example.empty()) return {"", &Workbench::PLOTTERprogram1Click, false};
  return {ExampleText(example), &Workbench::Button2Click, true};
}

void Prepare(const Row& row, VirtualBrick& brick) {
  if (row.installedFirst) Compiled("", &Workbench::PLOTTERprogram1Click, brick);
}

double Rate(const benchmark::State& state) {
  return static_cast<double>(state.range(0)) / 1000;
}

// state.range(0): the rate of lost or corrupted bytes in tenths of a percent, either way; each
// iteration another seed.
void Transfer(benchmark::State& state, const std::string& example) {
  const Row row = RowOf(example);
  PlotterModel referencePlotter;
  VirtualBrick reference(referencePlotter);
  Prepare(row, reference);
  PlotterModel preparedPlotter;
  VirtualBrick prepared(preparedPlotter);
  Prepare(row, prepared);
  Compiled(row.program, row.action, reference);
  if (SameMemory(reference, prepared)) {
    state.SkipWithError("even over a faultless link the transfer leaves the brick as it was");
    return;
  }
  double messages = 0, retries = 0, seconds = 0, wireBytes = 0, whole = 0, wrongOk = 0;
  double partsBegun = 0, lostTries = 0, lostUnechoed = 0, lostSeconds = 0;
  std::uint32_t seed = firstSeed;
  for (auto _ : state) {
    PlotterModel plotter;
    VirtualBrick brick(plotter);
    Prepare(row, brick);
    test::TerminalPeer peer(brick,
                            {Rate(state), seed++, std::chrono::milliseconds(0), false, false});
    CountingLink link(peer.DevicePath());
    LinkWindow window(link, row.program);
    const auto start = Clock::now();
    window.Run(row.action);
    seconds += Seconds(Clock::now() - start);
    peer.Stop();
    messages += link.messages;
    retries += link.retries;
    wireBytes += static_cast<double>(link.wireBytes);
    partsBegun += link.partsBegun;
    lostTries += link.lostTries;
    lostUnechoed += link.lostUnechoed;
    lostSeconds += link.lostSeconds;
    const bool same = SameMemory(brick, reference);
    whole += same ? 1 : 0;
    wrongOk += window.messages.Shown().empty() && !same ? 1 : 0;
  }
  const auto each = [&](double total) { return total / static_cast<double>(state.iterations()); };
  state.counters["messages"] = each(messages);
  state.counters["retries"] = each(retries);
  state.counters["seconds"] = each(seconds);
  state.counters["wireSeconds"] = WireSeconds(each(wireBytes));
  state.counters["whole"] = each(whole);
  state.counters["wrongOk"] = wrongOk;
  state.counters["partsBegun"] = each(partsBegun);
  state.counters["lostTries"] = each(lostTries);
  state.counters["lostUnechoed"] = each(lostUnechoed);
  state.counters["lostSeconds"] = each(lostSeconds);
}

// How the far end goes away: the brick switched off (the tower still echoing), or the tower's
// device closed under the link.
enum class Going { BrickOff, DeviceClosed };

// The report an install ends with when the far end went away the given way.
std::string ReportOfGoing(Going way) {
  const TableText text = way == Going::DeviceClosed ? kTowerWentAway : kBrickStoppedAnswering;
  return Phrase(text, {Phrase::Number(1)}).English();
}

// An install whose far end goes away at the start of a seeded part, the 2nd to the 13th: the
// seconds from then until the install has ended, whether its report says why (told), and for a
// device gone whether the link names the device's path (named). After a brick switched off the
// tries still go out: the wire's time of the messages that ended after it is added (the one under
// way counted whole); a device gone takes none, its writes fail at once. state.range(0): the
// line's rate as in Transfer.
void FarEndGone(benchmark::State& state, Going way) {
  const Row row = RowOf("");
  double seconds = 0, longest = 0, longestWithWire = 0, wireSeconds = 0, told = 0, named = 0,
         wrongOk = 0;
  std::uint32_t seed = firstSeed;
  for (auto _ : state) {
    const int partsTaken = 1 + static_cast<int>(std::mt19937(seed)() % 12);
    PlotterModel plotter;
    VirtualBrick brick(plotter);
    test::TerminalPeer peer(brick,
                            {Rate(state), seed++, std::chrono::milliseconds(0), false, false});
    if (way == Going::DeviceClosed) {
      peer.CloseDeviceAtPart(partsTaken);
    } else {
      peer.SwitchOffAtPart(partsTaken);
    }
    CountingLink link(peer.DevicePath());
    LinkWindow window(link, row.program);
    window.Run(row.action);
    const auto end = Clock::now();
    peer.Stop();
    const std::vector<std::string>& shown = window.messages.Shown();
    if (!peer.GoneAt()) {
      state.SkipWithError("the install ended before the far end went away");
      return;
    }
    const double after = Seconds(end - *peer.GoneAt());
    seconds += after;
    const double wire = WireSeconds(static_cast<double>(link.WireBytesEndedAfter(*peer.GoneAt())));
    wireSeconds += wire;
    longest = std::max(longest, after);
    longestWithWire = std::max(longestWithWire, after + wire);
    const std::string report = ReportOfGoing(way);
    told +=
        std::any_of(shown.begin(), shown.end(),
                    [&](const std::string& text) { return text.find(report) != std::string::npos; })
            ? 1
            : 0;
    named += link.Problem().English().find(peer.DevicePath()) != std::string::npos ? 1 : 0;
    wrongOk += shown.empty() ? 1 : 0;
  }
  const auto each = [&](double total) { return total / static_cast<double>(state.iterations()); };
  state.counters["secondsToFail"] = each(seconds);
  state.counters["longestSeconds"] = longest;
  if (way == Going::BrickOff) {
    state.counters["wireSeconds"] = each(wireSeconds);
    state.counters["longestWithWire"] = longestWithWire;
  } else {
    state.counters["named"] = each(named);
  }
  state.counters["told"] = each(told);
  state.counters["wrongOk"] = wrongOk;
}

void Rates(benchmark::internal::Benchmark* row, std::initializer_list<int> rates) {
  for (int rate : rates) row->Arg(rate);
  row->Iterations(seeds)->Unit(benchmark::kSecond)->UseRealTime();
}

// Clean, then 0.1 %, 0.3 %, 1 % and 3 % of the bytes lost or corrupted; the far end gone on a
// clean line and at 1 %.
void RegisterRows() {
  for (const auto& [name, example] :
       {std::pair{"install", std::string()}, std::pair{"download", std::string("square.ZVO")}}) {
    Rates(
        benchmark::RegisterBenchmark((std::string("Transfer/") + name).c_str(), Transfer, example),
        {0, 1, 3, 10, 30});
  }
  Rates(benchmark::RegisterBenchmark("BrickGone/install", FarEndGone, Going::BrickOff), {0, 10});
  Rates(benchmark::RegisterBenchmark("DeviceGone/install", FarEndGone, Going::DeviceClosed),
        {0, 10});
}

// --seeds=FIRST or --seeds=FIRST-LAST, taken out of the arguments; false when malformed.
bool TakeSeeds(int& argc, char** argv) {
  constexpr const char* kFlag = "--seeds=";
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kFlag, std::strlen(kFlag)) != 0) continue;
    unsigned first = 0, last = 0;
    char dash = 0;
    const char* value = argv[i] + std::strlen(kFlag);
    const int read = std::sscanf(value, "%u%c%u", &first, &dash, &last);
    if (read == 1) last = first;
    if ((read != 1 && (read != 3 || dash != '-')) || first == 0 || last < first) return false;
    firstSeed = first;
    seeds = static_cast<int>(last - first + 1);
    std::copy(argv + i + 1, argv + argc, argv + i);
    --argc;
    return true;
  }
  return true;
}

}  // namespace
}  // namespace zevo

int main(int argc, char** argv) {
  if (!zevo::TakeSeeds(argc, argv)) {
    std::fprintf(stderr, "--seeds=FIRST or --seeds=FIRST-LAST, seeds from 1\n");
    return 2;
  }
  zevo::RegisterRows();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
