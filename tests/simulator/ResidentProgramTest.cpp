// SPDX-License-Identifier: GPL-3.0-or-later
// The resident plotter program as "PLO&TTER-program" installs it, compiled by the control and run
// on the virtual brick with the plotter model: install, homing, switch bands, travel limits, the
// motion subroutines, and a drawing end to end.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "brick/BrickTransfer.h"
#include "brick/Disassembler.h"
#include "brick/QueueHostLoop.h"
#include "brick/SlotChoice.h"
#include "brick/TBrick.h"
#include "host/RecordingLogList.h"
#include "host/RecordingMessageBox.h"
#include "language/FrontEnd.h"
#include "language/TextEditor.h"
#include "plotter/DrawingDownload.h"
#include "plotter/PlotterDifferences.h"
#include "plotter/PlotterInstall.h"
#include "plotter/PlotterProgram.h"
#include "plotter/ResidentLayout.h"
#include "plotter/ResidentParts.h"
#include "plotter/SlopeTable.h"
#include "preview/RecordingCanvas.h"
#include "workbench/BrickStation.h"
#include "workbench/Workbench.h"

namespace zevo::test {
namespace {

using namespace std::chrono_literals;

using namespace resident;

// Text's Test run, then "Download" through transfer.
void DownloadText(BrickTransfer& transfer, QueueHostLoop& loop, const std::string& text) {
  TextEditor editor(text);
  RecordingMessageBox messages;
  RecordingLogList log;
  FrontEnd frontEnd(editor, messages, log);
  frontEnd.Button1Click();
  // A failed assertion leaves only this helper. The calling test goes on with nothing downloaded,
  // so its later expectations may fail as well.
  ASSERT_FALSE(frontEnd.ErrorRaised()) << text;
  DownloadDrawing(transfer, frontEnd.Commands(), frontEnd.CommandCount());
  // The transfer goes on through messages posted to the loop, so the download counts as finished
  // only after these have been worked off.
  loop.ProcessPendingMessages();
}

// One window's brick side with the virtual brick behind Brick1; its control leaves alone what
// the window's control leaves alone, unless told otherwise.
class Station {
 public:
  // The kept variables are those the compiling control must not take for its own loop counts. The
  // default names the resident program's; an empty KeptVariables gives a control that knows
  // nothing of them.
  explicit Station(PlotterDescription plotter = {},
                   KeptVariables kept = resident::ProgramVariables())
      : simulated_(loop_, plotter, {}, std::move(kept)) {
    // The transfer learns from this event that a part has ended. The handler holds this station's
    // address, so a Station must stay where it was built.
    tbrick_.OnDownloadDone = [this](TBrick&, std::int16_t errorCode, std::int16_t downloadNo) {
      transfer_.DownloadDone(errorCode, downloadNo);
    };
  }

  void Install() {
    InstallPlotterProgram(transfer_);
    loop_.ProcessPendingMessages();
  }

  void Download(const std::string& text) { DownloadText(transfer_, loop_, text); }

  // Runs until done() holds or limit of simulated time has passed; true when done() held.
  bool RunUntil(const std::function<bool()>& done, SimTime limit = 120s) {
    // The condition is looked at before the clock, so one that already holds costs no simulated
    // time, and it is looked at once more when the limit is reached. Steps of 1 ms mean that an
    // event is noticed at most that much late.
    const SimTime end = Brick().Now() + limit;
    while (!done()) {
      if (Brick().Now() >= end) return false;
      Brick().Advance(1ms);
    }
    return true;
  }

  bool Homed() const {
    // The brick's list of sounds can hold those of earlier runs, so only a homing sound since the
    // last Run counts.
    for (const SoundPlayed& sound : simulated_.Brick().Sounds()) {
      if (sound.sound == kHomingDoneSound && sound.start >= runStart_) return true;
    }
    return false;
  }

  // Install, Run, and wait for homing to end (the drawing task has then been started).
  void InstallAndHome() {
    Install();
    Run();
    ASSERT_TRUE(RunUntil([this] { return Homed(); }, 60s));
    Brick().Advance(5ms);
  }

  // Switched off and on again: the brick keeps its memory.
  void PowerOn() { simulated_.PowerOn(); }

  void Run() {
    // Taken before the brick starts, so that a sound or a stop at the very moment of starting
    // still belongs to this run.
    runStart_ = Brick().Now();
    Brick().Run();
  }

  // Homing has ended, and the drawing task it started has ended too.
  bool DrawingDone() const {
    const auto& tasks = simulated_.Brick().Tasks();
    // The drawing task alone would not do: until the start-up task has started it, it is not
    // running either, and that gap would pass for the end of the drawing.
    return Homed() && !tasks[kStartUpTask].running && !tasks[kDrawingTask].running;
  }
  bool Halted() const {
    // A halt means that the latest stop of all tasks came from the travel limit task and belongs
    // to this run. A stop by another task, or one from an earlier run, does not count.
    const auto& stops = simulated_.Brick().StopAlls();
    return !stops.empty() && stops.back().task == kTravelLimitTask &&
           stops.back().time >= runStart_;
  }

  VirtualBrick& Brick() { return simulated_.Brick(); }
  VirtualBrickLink& Link() { return simulated_.Link(); }
  PlotterModel& Plotter() { return simulated_.Plotter(); }
  CompilingControl& Control() { return simulated_.Control(); }
  const RecordingMessageBox& Messages() const { return messages_; }
  std::int16_t Var(int variable) { return Brick().Variables()[static_cast<std::size_t>(variable)]; }

 private:
  // Members are built in the order they are declared, and later ones take references to earlier
  // ones: the brick station to the loop, tbrick_ to the station's control, and transfer_ to the
  // four before it. Changing the order would hand out references to objects that do not exist yet.
  QueueHostLoop loop_;
  BrickStation simulated_;
  TBrick tbrick_{simulated_.Control()};
  FixedSlotChoice slot_;
  RecordingMessageBox messages_;
  BrickTransfer transfer_{tbrick_, loop_, slot_, messages_};
  SimTime runStart_{0};
};

// A later session of the window on the same brick: a control of its own that sent nothing yet.
class LaterSession {
 public:
  // The session only borrows the link, so the Station it comes from must outlive it. The control
  // gets the link for the virtual brick's port and null for every other port.
  LaterSession(Link& link, KeptVariables kept)
      : control_(
            loop_, [&link](int port) { return port == kVirtualBrickPort ? &link : nullptr; },
            std::move(kept)) {
    tbrick_.OnDownloadDone = [this](TBrick&, std::int16_t errorCode, std::int16_t downloadNo) {
      transfer_.DownloadDone(errorCode, downloadNo);
    };
  }

  void Download(const std::string& text) { DownloadText(transfer_, loop_, text); }
  const RecordingMessageBox& Messages() const { return messages_; }
  TBrick& Brick() { return tbrick_; }

 private:
  QueueHostLoop loop_;
  CompilingControl control_;
  TBrick tbrick_{control_};
  FixedSlotChoice slot_;
  RecordingMessageBox messages_;
  BrickTransfer transfer_{tbrick_, loop_, slot_, messages_};
};

const std::string& ExampleSpiral() {
  // Every square nominally starts and ends at one point, 50 mm east and 45 mm north of home. A
  // corner is at most the diagonal of a 28 mm square away, about 39.6 mm, so all twelve squares
  // keep clear of home and its switches.
  static const std::string spiral =
      "DIRECTION E FORWARD 50 DIRECTION N FORWARD 45 DIRECTION N PEN DOWN\n"
      "REPEAT 12 [ REPEAT 4 [ FORWARD 28 RIGHT 90 ] RIGHT 30 ] PEN UP *";
  return spiral;
}

// A brick keeps the resident program while it is off, so a later session downloads without
// installing. The spiral's inner repeat counts in a scratch variable: one the pulse tasks count
// with makes a motor run on far beyond its move.
TEST(ResidentProgram, ALaterSessionDownloadsIntoTheKeptInstallAndDrawsTheSameSpiral) {
  struct Case {
    const char* name;
    std::optional<KeptVariables> laterSession;  // none: the install's own session downloads
    bool drawsTheSpiral;
  };
  const std::vector<Case> cases{
      {"the install's own session", std::nullopt, true},
      {"a later session", resident::ProgramVariables(), true},
      {"a later session that knows nothing of the kept program", KeptVariables{}, false},
  };
  // The pen-down length as the model measures it. The text alone gives 12 * 4 * 28 = 1344 mm, so
  // this figure cannot be worked out from the program and has to be measured again if the motion
  // changes.
  constexpr double kSpiralMm = 1476.7;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Station station;
    station.Install();
    std::optional<LaterSession> later;
    if (c.laterSession) {
      // Only the later sessions switch the brick off and on. They find the resident program in its
      // memory and send nothing but the drawing.
      station.PowerOn();
      later.emplace(station.Link(), *c.laterSession);
      later->Download(ExampleSpiral());
      EXPECT_TRUE(later->Messages().Shown().empty());
    } else {
      station.Download(ExampleSpiral());
    }
    station.Run();
    // A fixed time and not RunUntil, because the third case is expected not to have finished. Ten
    // minutes have to be enough for the other two.
    station.Brick().Advance(600s);
    EXPECT_EQ(station.DrawingDone(), c.drawsTheSpiral);
    if (c.drawsTheSpiral) {
      EXPECT_NEAR(station.Plotter().PenDownMm(), kSpiralMm, 1.0);
    } else {
      // The third case must go wrong in this particular way, with motors running on past their
      // moves. If it drew properly, the test would no longer show that a later session needs to
      // know the kept variables.
      EXPECT_GT(station.Plotter().PenDownMm(), 2 * kSpiralMm);
    }
  }
}

// The scratch variables the layout gives the pulse tasks are those the control gives them, and
// a control that keeps them free compiles the install to the same code as one that knows
// nothing, so a brick that kept an install from either holds what the layout says.
TEST(ResidentProgram, TheInstallsScratchVariablesAreThoseOfTheLayout) {
  Station station;
  station.Install();
  Station knowingNothing({}, KeptVariables{});
  knowingNothing.Install();
  std::set<std::pair<int, int>> scratch;
  for (const ProgramBlock& block : PlotterProgram()) {
    const ByteCode& code = *station.Control().SentCode(0, block.kind, block.number);
    EXPECT_EQ(code, *knowingNothing.Control().SentCode(0, block.kind, block.number))
        << block.number;
    // Every variable the block's own operations mention. A variable that is set in the byte code
    // but is not among them can only be one the control chose for itself.
    const std::bitset<kVariables> named =
        NamedVariables({block.kind, block.number, block.operations});
    for (const DisassembledLine& line : Disassemble(code)) {
      const Instruction instruction = *Decode(line.bytes, 0);
      const int variable = instruction.values[0];
      if (instruction.opcode == Opcode::SetVariable &&
          !named.test(static_cast<std::size_t>(variable))) {
        // Subroutines of the resident program must need no scratch variable. The layout lists them
        // by task, so it would have no place for one.
        EXPECT_EQ(block.kind, DefinitionKind::Task);
        scratch.insert({block.number, variable});
      }
    }
  }
  std::set<std::pair<int, int>> layout;
  for (const ScratchVariable& entry : kScratchVariables)
    layout.insert({entry.task, entry.variable});
  // Comparing whole sets finds errors both ways: a scratch variable the layout does not list, and
  // a listed one that the control no longer uses.
  EXPECT_EQ(scratch, layout);
}

TEST(ResidentProgram, EveryBlockCompilesFitsTheMemoryAndIsTransferred) {
  Station station;
  station.Install();
  std::size_t total = 0;
  for (const ProgramBlock& block : PlotterProgram()) {
    const ByteCode* code = station.Control().SentCode(0, block.kind, block.number);
    ASSERT_NE(code, nullptr) << block.number;
    EXPECT_EQ(station.Brick().Memory().Code(0, block.kind, block.number) != nullptr, true);
    total += code->size();
  }
  EXPECT_LE(total, kProgramMemory);
  // The memory in use is exactly the sum of the blocks, so the install leaves nothing else behind
  // in the brick.
  EXPECT_EQ(station.Brick().Memory().Used(), total);
  EXPECT_TRUE(station.Messages().Shown().empty());
  std::size_t beeps = 0;
  // Sound 3 is expected once for each part transferred, so the number of beeps shows that no part
  // was sent twice or left out.
  for (const SoundPlayed& sound : station.Brick().Sounds()) beeps += sound.sound == 3 ? 1 : 0;
  EXPECT_EQ(beeps, PlotterProgram().size());
  // The program has not run yet, so the install itself must have put the value there, not the
  // start-up task.
  EXPECT_EQ(station.Var(kCountsPerUnit), 14);
}

// Another run of the program on the same brick sends the first count parts of the install into
// slot 0, or one part compiled otherwise (as an older version would have).
void SendParts(Link& link, std::size_t count, bool otherSubroutine0 = false) {
  LaterSession other(link, resident::ProgramVariables());
  TBrick& tbrick = other.Brick();
  // Port, link and slot come first, since the operations issued below go to whatever slot is
  // selected.
  tbrick.SetComPortNo(kVirtualBrickPort);
  tbrick.OpenLink();
  tbrick.SelectProgram(0);
  // The count must not exceed the size of PlotterProgram, which is indexed without a check.
  // Issuing the operations directly goes round BrickTransfer, so a slot can be left with part of
  // an install, which the tests below need.
  for (std::size_t i = 0; i < count; ++i) {
    for (const BrickOperation& operation : PlotterProgram()[i].operations) tbrick.Issue(operation);
  }
  // Sent after the loop, so it takes the place of a forward subroutine that the loop has already
  // sent. Its body is a single sound, which makes it a different length from the real one.
  if (otherSubroutine0) {
    tbrick.BeginSubroutine(kForwardSubroutine);
    tbrick.PlaySystemSound(1);
    tbrick.EndSubroutine();
  }
}

TEST(ResidentProgram, ItsPartsAreAsLongAsTheBrickHoldsThemAfterAnInstall) {
  Station station;
  station.Install();
  const MemoryMap map = station.Brick().Memory().Map(0, 0);
  ASSERT_EQ(ResidentParts().size(), PlotterProgram().size());
  for (const ResidentPart& part : ResidentParts()) {
    // HeldPart sees only the memory map and never the code, so these lengths have to agree with
    // what the control compiles. A change to a block that alters its code must show up here as
    // well.
    EXPECT_EQ(part.length, station.Brick().Memory().Code(0, part.kind, part.number)->size())
        << part.number;
    EXPECT_EQ(HeldPart(map, 0, part), PartHeld::Whole) << part.number;
    // The same map must show slot 1 as empty: a part held in one slot does not count for another.
    EXPECT_EQ(HeldPart(map, 1, part), PartHeld::Missing) << part.number;
  }
}

// "PLO&TTER-program" asks the brick what its slot holds, so it completes an install that another
// run of the program began, and the Download then draws the square.
TEST(ResidentProgram, AnInstallSendsOnlyThePartsTheSlotDoesNotHoldWhole) {
  struct Case {
    const char* name;
    std::size_t sentBefore;
    bool otherSubroutine0;
    std::vector<std::pair<DefinitionKind, int>> sent;
  };
  using K = DefinitionKind;
  // The program has 14 parts. Ten sent before leave the last four, expected in the order of
  // PlotterProgram and not by number: subroutines 2, 4 and 3, then task 1. For the empty slot the
  // list stays empty, because only the number of parts is checked there.
  const std::vector<Case> cases{
      {"an empty slot", 0, false, {}},
      {"ten parts from another run",
       10,
       false,
       {{K::Subroutine, 2}, {K::Subroutine, 4}, {K::Subroutine, 3}, {K::Task, 1}}},
      {"a whole install but an older forward subroutine", 14, true, {{K::Subroutine, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Station station;
    SendParts(station.Link(), c.sentBefore, c.otherSubroutine0);
    std::vector<std::pair<DefinitionKind, int>> started;
    // Set after SendParts, so that only the install's own messages are recorded. BaseOpcode is
    // needed because the same request can go out in two forms; the third byte of both messages is
    // the number of the task or subroutine.
    station.Link().SetWatcher([&started](const Message& request, const std::optional<Message>&) {
      const auto code = static_cast<MessageCode>(BaseOpcode(request[0]));
      if (code == MessageCode::StartTaskDownload) started.push_back({K::Task, request[2]});
      if (code == MessageCode::StartSubroutineDownload) {
        started.push_back({K::Subroutine, request[2]});
      }
    });
    station.Install();
    if (c.sentBefore == 0) {
      EXPECT_EQ(started.size(), PlotterProgram().size());
    } else {
      EXPECT_EQ(started, c.sent);
    }
    station.Download("PEN DOWN REPEAT 4 [ FORWARD 50 RIGHT 90 ] PEN UP *");
    EXPECT_TRUE(station.Messages().Shown().empty());
    station.Run();
    ASSERT_TRUE(station.RunUntil([&station] { return station.DrawingDone(); }));
    // Four sides of 50 mm. The install is complete only if the parts of both runs work together,
    // which a list of sent parts cannot show.
    EXPECT_NEAR(station.Plotter().PenDownMm(), 200.0, 4.0);
  }
}

// A Download into a slot whose plotter program is not whole would be taken and draw nothing.
TEST(ResidentProgram, ADownloadIntoAnIncompleteInstallIsRefusedSayingWhatIsMissing) {
  Station station;
  SendParts(station.Link(), 10, true);
  station.Download("PEN DOWN FORWARD 10 *");
  // Task 1 is missing from the slot too, but the message does not name it: it is the drawing task,
  // which a Download brings itself. The wrong subroutine and the missing ones are listed in the
  // order of the install.
  EXPECT_EQ(station.Messages().Shown(),
            std::vector<std::string>{
                "Download refused: program slot 1 of the brick does not hold the whole plotter "
                "program, which the drawing calls: subroutine 0 (forward) is another program's, "
                "or one from an older version of ZEVO; subroutine 2 (right) is missing; "
                "subroutine 4 (direction) is missing; subroutine 3 (pen) is missing. Install > "
                "PLOTTER-program sends what is missing; then press \"Download\" again."});
  // The refusal must come before anything is sent, so the slot still has no drawing task.
  EXPECT_EQ(station.Brick().Memory().Code(0, DefinitionKind::Task, kDrawingTask), nullptr);
}

// The operations that are not control flow, as read back from the byte code.
std::vector<BrickOperation> LiftedOperations(const ByteCode& code, const std::set<int>& scratch) {
  std::vector<BrickOperation> operations;
  // Turns the low three bits of a motor byte into the text form the operations use, in rising
  // order: bits 101 become "02".
  const auto list = [](int bits) {
    std::string motors;
    for (int motor = 0; motor < 3; ++motor) {
      if ((bits & (1 << motor)) != 0) motors += static_cast<char>('0' + motor);
    }
    return BrickArgument{motors};
  };
  const auto n = [](int value) { return BrickArgument{static_cast<std::int16_t>(value)}; };
  for (const DisassembledLine& line : Disassemble(code)) {
    const Instruction i = *Decode(line.bytes, 0);
    const auto& v = i.values;
    switch (i.opcode) {
      case Opcode::SetVariable:
      case Opcode::AddToVariable:
      case Opcode::SubtractFromVariable:
      case Opcode::DivideVariable:
      case Opcode::MultiplyVariable: {
        // The control sets and counts down these variables for its loops. No operation of the
        // block stands behind that, so the step is left out.
        if (scratch.contains(v[0])) break;  // a loop's count
        static const std::map<Opcode, DispId> kIds{
            {Opcode::SetVariable, DispId::SetVariable},
            {Opcode::AddToVariable, DispId::AddToVariable},
            {Opcode::SubtractFromVariable, DispId::SubtractFromVariable},
            {Opcode::DivideVariable, DispId::DivideVariable},
            {Opcode::MultiplyVariable, DispId::MultiplyVariable}};
        operations.push_back({kIds.at(i.opcode), {n(v[0]), n(v[1]), n(v[2])}});
        break;
      }
      case Opcode::MotorsOnOff:
        // The upper two bits say what is done and the lower three to which motors. A value other
        // than kMotorsOn is read as off, so a third kind of command would not be told apart here.
        operations.push_back(
            {(v[0] & 0xC0) == kMotorsOn ? DispId::MotorsOn : DispId::MotorsOff, {list(v[0])}});
        break;
      case Opcode::Direction:
        operations.push_back(
            {(v[0] & 0xC0) == kDirectionForward ? DispId::SetForward : DispId::SetReverse,
             {list(v[0])}});
        break;
      case Opcode::SetPower:
        operations.push_back({DispId::SetPower, {list(v[0]), n(v[1]), n(v[2])}});
        break;
      case Opcode::SensorType:
        operations.push_back({DispId::SetSensorType, {n(v[0]), n(v[1])}});
        break;
      case Opcode::ClearSensor:
        operations.push_back({DispId::ClearSensorValue, {n(v[0])}});
        break;
      case Opcode::Wait:
        operations.push_back({DispId::Wait, {n(v[0]), n(v[1])}});
        break;
      case Opcode::PlaySound:
        operations.push_back({DispId::PlaySystemSound, {n(v[0])}});
        break;
      case Opcode::StartTask:
        operations.push_back({DispId::StartTask, {n(v[0])}});
        break;
      case Opcode::StopTask:
        operations.push_back({DispId::StopTask, {n(v[0])}});
        break;
      case Opcode::StopAll:
        operations.push_back({DispId::HaltAll, {}});
        break;
      case Opcode::CallSubroutine:
        operations.push_back({DispId::CallSubroutine, {n(v[0])}});
        break;
      default:
        break;  // control flow, and the sensor mode that goes with each sensor type
    }
  }
  return operations;
}

TEST(ResidentProgram, DisassemblingTheCompiledBlocksGivesTheirOperationsBack) {
  Station station;
  station.Install();
  // Variables the control may use for loop counts. A block that named one of them itself would
  // lose that operation on the way back and fail the comparison, so the program's own variables
  // have to stay outside 25 to 31.
  const std::set<int> scratch{25, 26, 27, 28, 29, 30, 31};
  for (const ProgramBlock& block : PlotterProgram()) {
    std::vector<BrickOperation> expected;
    std::size_t tests = 0;
    std::size_t flowOperations = 0;
    for (const BrickOperation& operation : block.operations) {
      switch (operation.dispId) {
        case DispId::If:
        case DispId::While:
          // An If and a While each compile to one test instruction. They are counted as tests and,
          // by falling through, as control flow too.
          ++tests;
          [[fallthrough]];
        case DispId::Else:
        case DispId::EndIf:
        case DispId::EndWhile:
        case DispId::Loop:
        case DispId::EndLoop:
        case DispId::BeginTask:
        case DispId::BeginSubroutine:
        case DispId::EndTask:
        case DispId::EndSubroutine:
          ++flowOperations;
          break;
        default:
          // What is left must come back from the byte code in the same order and with the same
          // arguments.
          expected.push_back(operation);
      }
    }
    const ByteCode& code = *station.Control().SentCode(0, block.kind, block.number);
    EXPECT_EQ(LiftedOperations(code, scratch), expected) << block.number;
    std::size_t codeTests = 0;
    for (const DisassembledLine& line : Disassemble(code)) {
      // Tests that start this way are left out, since Loop is not counted among the tests above.
      // The text stops inside the variable's number, so it matches variables 30 and 31 alike.
      codeTests +=
          line.text.starts_with("test") && !line.text.starts_with("test const 0 < var 3") ? 1 : 0;
    }
    EXPECT_EQ(codeTests, tests) << block.number;
    EXPECT_GT(flowOperations, 0u);
  }
}

TEST(ResidentProgram, HomingEndsAtTheSwitchesWithSoundOneAndBothCountersAtZero) {
  Station station;
  station.InstallAndHome();
  EXPECT_EQ(station.Brick().SensorValue(0), 0);
  EXPECT_EQ(station.Brick().SensorValue(2), 0);
  // 780 is the model's reading with both switches closed, the only state in which homing may end.
  EXPECT_EQ(station.Plotter().RawReading(1, station.Brick().Now()), 780);
  EXPECT_LE(station.Plotter().EastMm(), 0.0);
  EXPECT_LE(station.Plotter().NorthMm(), 0.0);
  // The carriage may run on a little after its switch closes, but not as far as 2 mm past home.
  EXPECT_GT(station.Plotter().EastMm(), -2.0);
  EXPECT_GT(station.Plotter().NorthMm(), -2.0);
  EXPECT_TRUE(station.Brick().Tasks()[kTravelLimitTask].running);
}

TEST(ResidentProgram, TheDefaultDrawingTaskMovesAboutTenMillimetresAtThirtyDegrees) {
  Station station;
  station.InstallAndHome();
  // The place is read a few milliseconds after homing, when the move may already have begun. At 10
  // mm/s, 5 ms are 0.05 mm, well within the tolerance of 1 mm.
  const double east = station.Plotter().EastMm();
  const double north = station.Plotter().NorthMm();
  ASSERT_TRUE(station.RunUntil([&] { return station.DrawingDone(); }));
  const double dEast = station.Plotter().EastMm() - east;
  const double dNorth = station.Plotter().NorthMm() - north;
  EXPECT_NEAR(std::hypot(dEast, dNorth), 10.0, 1.0);
  // Headings count clockwise from north, so east is the first argument and north the second. An
  // ideal move of 10 mm at 30 degrees goes 5 mm east and 8.66 mm north.
  EXPECT_NEAR(std::atan2(dEast, dNorth) * 180 / M_PI, 30.0, 3.0);
  EXPECT_EQ(station.Var(kHeading), 30);
}

struct BandCase {
  const char* name;
  // Changes the default plotter before the station is built, so each case states only what it
  // varies.
  std::function<void(PlotterDescription&)> plotter;
  bool homes;
  bool northOnItsStop;  // motor 0 ran on past its switch to the mechanical stop
};

// Names the case in test listings.
void PrintTo(const BandCase& c, std::ostream* out) {
  *out << c.name;
}

class SwitchBands : public ::testing::TestWithParam<BandCase> {};

// Homing ends when one reading shows both switches; at each band edge the reading of one switch
// alone either stops its motor or is taken for the other switch or for none.
TEST_P(SwitchBands, DecideWhichMotorStopsAndWhetherHomingEnds) {
  PlotterDescription plotter;
  GetParam().plotter(plotter);
  Station station(plotter);
  station.Install();
  station.Run();
  // For the cases that must not home, the whole 30 s have to pass without the homing sound. There
  // is no final position to check after that.
  ASSERT_EQ(station.RunUntil([&] { return station.Homed(); }, 30s), GetParam().homes);
  if (!GetParam().homes) return;
  EXPECT_EQ(station.Plotter().NorthMm() == -plotter.stopMarginMm, GetParam().northOnItsStop);
  EXPECT_GT(station.Plotter().EastMm(), -2.0);
}

// By default motor 0's carriage reaches its switch first; starting near the east end lets motor 2's
// switch close first.
void EastFirst(PlotterDescription& plotter) {
  // With 10 mm to go on one axis and 60 mm on the other, motor 2's switch closes while motor 0 is
  // still far from its own, so there is a time when only motor 2's switch is read.
  plotter.startEastMm = 10;
  plotter.startNorthMm = 60;
}

// The cases lie on both sides of each band edge: up to 825 both switches, 826 to 860 motor 2's
// alone, 861 to 990 motor 0's alone, and from 991 none. At 861 motor 0 is stopped far from its
// switch, so the two can never close together. At 991 motor 0 runs on to its mechanical stop, but
// homing still ends, since its switch is closed when motor 2's closes.
INSTANTIATE_TEST_SUITE_P(
    ResidentProgram, SwitchBands,
    ::testing::Values(BandCase{"Motor0SwitchAt990StopsMotor0",
                               [](auto& p) { p.rawNorthSwitch = 990; }, true, false},
                      BandCase{"Motor0SwitchAt991IsNoSwitch",
                               [](auto& p) { p.rawNorthSwitch = 991; }, true, true},
                      BandCase{"Motor2SwitchAt860StopsMotor2",
                               [](auto& p) {
                                 EastFirst(p);
                                 p.rawEastSwitch = 860;
                               },
                               true, false},
                      BandCase{"Motor2SwitchAt861StopsMotor0Instead",
                               [](auto& p) {
                                 EastFirst(p);
                                 p.rawEastSwitch = 861;
                               },
                               false, false},
                      BandCase{"BothAt825EndHoming", [](auto& p) { p.rawBothSwitches = 825; }, true,
                               false},
                      BandCase{"BothAt826AreTakenForMotor2sAlone",
                               [](auto& p) { p.rawBothSwitches = 826; }, false, false}),
    [](const auto& row) { return std::string(row.param.name); });

struct LimitCase {
  const char* name;
  int sensor;
  // The value the brick's counter is to show, counted from home, where homing set it to zero. It
  // is not the model's own count.
  int count;
  bool stops;
};

// Names the case in test listings.
void PrintTo(const LimitCase& c, std::ostream* out) {
  *out << c.name;
}

class TravelLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(TravelLimits, StopTheBrickOnlyOutsideTheirRange) {
  const LimitCase& c = GetParam();
  Station station;
  station.Install();
  // A drawing without moves, so the carriage is still at home and the travel limit task is left
  // watching when the test moves the carriage by hand.
  station.Download("*");
  station.Run();
  ASSERT_TRUE(station.RunUntil([&] { return station.DrawingDone(); }));
  // Put the carriage by hand where the counter reads c.count.
  VirtualBrick& brick = station.Brick();
  PlotterModel& plotter = station.Plotter();
  // The model counts from a zero of its own, while the brick's value restarted at homing. The
  // difference turns one into the other.
  const int offset = plotter.RotationCount(c.sensor, brick.Now()) - brick.SensorValue(c.sensor);
  // Counts fall by 14 for each millimetre away from home, hence the minus sign. The half count
  // aims at the middle of a count, so that rounding cannot tip it into the next one. With an
  // offset of 0, a count of -1701 gives 1701.5 / 14 = 121.5 mm, and 16 gives -15.5 / 14 = -1.1 mm,
  // just past home.
  const double mm = (-(c.count + offset) + 0.5) / plotter.Description().countsPerMm;
  if (c.sensor == 0) plotter.PlaceCarriage(plotter.EastMm(), mm);
  if (c.sensor == 2) plotter.PlaceCarriage(mm, plotter.NorthMm());
  ASSERT_EQ(brick.SensorValue(c.sensor), c.count);
  // Time for the travel limit task to read the counter and, if it must, to stop everything.
  brick.Advance(500ms);
  EXPECT_EQ(station.Halted(), c.stops);
  EXPECT_EQ(brick.AnyTaskRunning(), !c.stops);
  EXPECT_EQ(!brick.Sounds().empty() && brick.Sounds().back().sound == kSafetyStopSound, c.stops);
}

// The limits themselves are still allowed: 15 counts past home on both axes, and 1700 counts
// outwards for motor 0 and 1900 for motor 2, which at 14 counts to the millimetre are about 121 mm
// and 136 mm.
INSTANTIATE_TEST_SUITE_P(ResidentProgram, TravelLimits,
                         ::testing::Values(LimitCase{"Sensor0At16", 0, 16, true},
                                           LimitCase{"Sensor0At15", 0, 15, false},
                                           LimitCase{"Sensor0AtMinus1701", 0, -1701, true},
                                           LimitCase{"Sensor0AtMinus1700", 0, -1700, false},
                                           LimitCase{"Sensor2At16", 2, 16, true},
                                           LimitCase{"Sensor2At15", 2, 15, false},
                                           LimitCase{"Sensor2AtMinus1901", 2, -1901, true},
                                           LimitCase{"Sensor2AtMinus1900", 2, -1900, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// What the pulse tasks did to the axis motors in the last move of a drawing: for each motor, the
// runs of motors-on and motors-off instructions in a row, and the directions it was on in.
struct MoveWatch {
  std::array<std::vector<std::pair<bool, int>>, 3> runs;  // (on, how many in a row)
  std::array<std::set<bool>, 3> directions;
};

// The drawing first moves the carriage away from home, so its last move has room in any direction.
MoveWatch WatchLastMove(const std::string& lastMove) {
  Station station;
  station.Install();
  station.Download("DIRECTION 45 FORWARD 40 " + lastMove + " *");
  MoveWatch watch;
  VirtualBrick& brick = station.Brick();
  brick.SetInstructionWatcher([&](int task, const Instruction& instruction) {
    // Each move starts motor 2's pulse task anew, so emptying the record here leaves only the last
    // move at the end. This relies on that task being started before motor 0's, whose first
    // instructions would otherwise be thrown away.
    if (task == kDrawingTask && instruction.opcode == Opcode::StartTask &&
        instruction.values[0] == kPulsesMotor2Task) {
      watch = {};  // a new move
    }
    if ((task != kPulsesMotor2Task && task != kPulsesMotor0Task) ||
        instruction.opcode != Opcode::MotorsOnOff)
      return;
    const bool on = (instruction.values[0] & 0xC0) == kMotorsOn;
    for (std::size_t motor = 0; motor < 3; ++motor) {
      if ((instruction.values[0] & (1 << motor)) == 0) continue;
      auto& runs = watch.runs[motor];
      // A new entry begins only when the command changes, so three motors-on instructions followed
      // by two motors-off become (on, 3), (off, 2).
      if (runs.empty() || runs.back().first != on) runs.push_back({on, 0});
      ++runs.back().second;
      // The pulse instructions only switch on and off. The direction was set before the move, so
      // it is read from the motor's state.
      if (on) watch.directions[motor].insert(brick.Motors()[motor].forward);
    }
  });
  station.Run();
  EXPECT_TRUE(station.RunUntil([&] { return station.DrawingDone(); }));
  EXPECT_FALSE(station.Halted());
  return watch;
}

struct HeadingCase {
  int heading;
  std::size_t motor;
  bool forward;
};

// Names the case in test listings.
void PrintTo(const HeadingCase& c, std::ostream* out) {
  *out << c.heading;
}

class AxisHeadings : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(AxisHeadings, RunOnlyTheRightMotorInTheRightDirection) {
  const HeadingCase& c = GetParam();
  const MoveWatch watch = WatchLastMove("DIRECTION " + std::to_string(c.heading) + " FORWARD 5");
  const std::size_t other = c.motor == 0 ? 2 : 0;
  // The expected list is built from the first run's own length, so it asks for exactly one run,
  // switched on, of whatever length.
  EXPECT_EQ(watch.runs[c.motor],
            (std::vector<std::pair<bool, int>>{{true, watch.runs[c.motor][0].second}}));
  // The other motor must get no instruction at all from the pulse tasks, not even one to switch it
  // off.
  EXPECT_TRUE(watch.runs[other].empty());
  EXPECT_EQ(watch.directions[c.motor], std::set<bool>{c.forward});
}

INSTANTIATE_TEST_SUITE_P(ResidentProgram, AxisHeadings,
                         ::testing::Values(HeadingCase{0, 0, true}, HeadingCase{90, 2, true},
                                           HeadingCase{180, 0, false}, HeadingCase{270, 2, false}),
                         [](const auto& row) { return std::to_string(row.param.heading); });

TEST(ResidentProgram, AtFortyFiveBothMotorsRunForwardWithoutPause) {
  const MoveWatch watch = WatchLastMove("DIRECTION 45 FORWARD 5");
  for (std::size_t motor : {0u, 2u}) {
    ASSERT_EQ(watch.runs[motor].size(), 1u) << motor;
    EXPECT_TRUE(watch.runs[motor][0].first) << motor;
    EXPECT_EQ(watch.directions[motor], std::set<bool>{true});
  }
}

TEST(ResidentProgram, AtFortySixMotorTwoRuns29PassesAndPauses28AndMotorZeroTheOtherWay) {
  const MoveWatch watch = WatchLastMove("DIRECTION 46 FORWARD 20");
  // Both motors repeat after 57 passes. Motor 2 is on for 29 of them and motor 0 for 28, and 29 /
  // 28 = 1.036 is the tangent of 46 degrees, so the carriage keeps to the heading.
  for (const auto& [motor, on, off] : {std::tuple{2u, 29, 28}, std::tuple{0u, 28, 29}}) {
    const auto& runs = watch.runs[motor];
    // Without the last run, five leave at least four whole ones: two on and two off.
    ASSERT_GE(runs.size(), 5u) << motor;
    // The move's end cuts the last run short.
    for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
      EXPECT_EQ(runs[i].second, runs[i].first ? on : off) << motor << " run " << i;
    }
    EXPECT_TRUE(runs.front().first);
    EXPECT_EQ(watch.directions[motor], std::set<bool>{true});
  }
}

// What the forward subroutine has set up when it starts the pulse tasks.
struct MoveSetUp {
  bool motor0Forward;
  bool motor2Forward;
  int fasterMotor;  // variable 19
  int angle;        // variable 13
  int on22;         // variable 22
  int on23;         // variable 23
  bool operator==(const MoveSetUp&) const = default;
};

// The quadrant table for a heading, with the slope pair of the angle (exchanged when motor 2 is
// the faster one); at an angle of 0 the lookup leaves the pair of the move before.
MoveSetUp ExpectedSetUp(int heading, std::pair<int, int>& pair) {
  struct Quadrant {
    int below;  // the headings below this one
    int half;   // the first heading of the quadrant's upper half
    bool motor0Forward;
    bool motor2Forward;
    int lowerMotor;
    int base;  // the angle is heading - base below half, base + 90 - heading from half on
  };
  static constexpr std::array<Quadrant, 4> kQuadrants{{{91, 46, true, true, 1, 0},
                                                       {181, 136, false, true, 2, 90},
                                                       {271, 226, false, false, 1, 180},
                                                       {361, 316, true, false, 2, 270}}};
  // The heading must be from 0 to 360: above that no quadrant matches and the iterator would point
  // past the table. 360 itself falls in the last one.
  const Quadrant& q = *std::find_if(kQuadrants.begin(), kQuadrants.end(),
                                    [&](const Quadrant& each) { return heading < each.below; });
  const bool lower = heading < q.half;
  // The value 1 stands for motor 0 and 2 for motor 2, so 3 minus one gives the other. Heading 120
  // is in the lower half of its quadrant, with motor 2 faster and an angle of 30; heading 150 is
  // in the upper half, with motor 0 faster and again 30.
  const int faster = lower ? q.lowerMotor : 3 - q.lowerMotor;
  const int angle = lower ? heading - q.base : q.base + 90 - heading;
  if (angle > 0) {
    // The table starts at 1 degree, so angle 30 is at index 29. Angles here never exceed 45, since
    // the upper half counts back from the next axis.
    const SlopePair& row = SlopeTable()[static_cast<std::size_t>(angle - 1)];
    pair = {row.variable22, row.variable23};
  }
  // The exchange is kept in the caller's pair, as the brick keeps it in its variables. At heading
  // 90 the angle is 0, so the pair left by heading 89 is exchanged once more. The headings must
  // therefore be passed in the order they are drawn.
  if (faster == 2) pair = {pair.second, pair.first};
  return {q.motor0Forward, q.motor2Forward, faster, angle, pair.first, pair.second};
}

TEST(ResidentProgram, TheCompiledForwardSubroutineSetsUpEveryHeadingByTheQuadrantTable) {
  // Two downloads, since the moves of all 361 headings do not fit in the memory at once.
  for (const auto& [first, last] : {std::pair{0, 180}, std::pair{181, 360}}) {
    std::string moves;
    for (int heading = first; heading <= last; ++heading) {
      // A distance of 0 still goes through the whole set-up of a move, yet leaves the carriage
      // about where it is, so hundreds of headings fit within the travel limits.
      moves += "DIRECTION " + std::to_string(heading) + " FORWARD 0 ";
    }
    Station station;
    station.Install();
    station.Download("DIRECTION 45 FORWARD 40 " + moves + "*");
    std::vector<MoveSetUp> setUps;
    VirtualBrick& brick = station.Brick();
    brick.SetInstructionWatcher([&](int task, const Instruction& instruction) {
      // The moment motor 2's pulse task is started, the subroutine has finished its set-up and the
      // variables hold the values the pulses will use.
      if (task != kDrawingTask || instruction.opcode != Opcode::StartTask ||
          instruction.values[0] != kPulsesMotor2Task) {
        return;
      }
      setUps.push_back({brick.Motors()[0].forward, brick.Motors()[2].forward,
                        station.Var(kFasterMotor), station.Var(kAngleOffAxis),
                        station.Var(kMotor2Slope), station.Var(kMotor0Slope)});
    });
    station.Run();
    ASSERT_TRUE(station.RunUntil([&] { return station.DrawingDone(); }, 300s));
    ASSERT_FALSE(station.Halted());
    // One set-up for each heading and one for the move to 45 degrees before them: 0 to 180 gives
    // 182.
    ASSERT_EQ(setUps.size(), static_cast<std::size_t>(last - first + 2));
    // The starting pair is read from the brick and not worked out. Heading 0 needs it, because its
    // angle is 0 and nothing is looked up.
    std::pair<int, int> pair = {setUps[0].on22, setUps[0].on23};  // left by the move to 45 degrees
    for (int heading = first; heading <= last; ++heading) {
      const MoveSetUp expected = ExpectedSetUp(heading, pair);
      EXPECT_EQ(setUps[static_cast<std::size_t>(heading - first + 1)], expected)
          << "heading " << heading;
    }
  }
}

TEST(ResidentProgram, PenZeroAndOneMoveThePenLiftAndPenTwoNothing) {
  struct Case {
    const char* text;
    bool moves;
    bool forward;
    SimTime time;
  };
  // Both times are longer than the 1.5 s the model's pen needs for its stroke, so the pen is sure
  // to reach its end position before the motor is switched off.
  for (const Case& c :
       {Case{"PEN DOWN *", true, true, 2000ms}, Case{"PEN UP *", true, false, 2100ms},
        Case{"PEN 2 *", false, false, 0ms}}) {
    Station station;
    station.Install();
    station.Download(c.text);
    std::vector<std::pair<bool, SimTime>> changes;
    // Watches the whole run, homing included. That PEN 2 gives no change at all also shows that
    // homing leaves the pen motor alone.
    station.Brick().SetInstructionWatcher([&](int, const Instruction& instruction) {
      // Motor 1 is the bit of value 2 in the motor byte; instructions for the axis motors alone
      // are passed over.
      if (instruction.opcode != Opcode::MotorsOnOff || (instruction.values[0] & 2) == 0) return;
      changes.push_back({(instruction.values[0] & 0xC0) == kMotorsOn, station.Brick().Now()});
    });
    station.Run();
    ASSERT_TRUE(station.RunUntil([&] { return station.DrawingDone(); }));
    ASSERT_EQ(changes.size(), c.moves ? 2u : 0u) << c.text;
    if (!c.moves) continue;
    EXPECT_TRUE(changes[0].first);
    // Switching the motor off leaves its direction as it was, so it can still be read when the
    // drawing is done.
    EXPECT_EQ(station.Brick().Motors()[1].forward, c.forward) << c.text;
    EXPECT_NEAR(std::chrono::duration<double>(changes[1].second - changes[0].second).count(),
                std::chrono::duration<double>(c.time).count(), 0.01);
    EXPECT_EQ(station.Plotter().PenDown(), c.forward) << c.text;
  }
}

TEST(ResidentProgram, TurnsKeepTheHeadingWithinRange) {
  // The range includes 360: 720 less 360 is 360 and stays so, while 450 less 360 gives 90. Values
  // below 0 come up by 360, so -90 becomes 270 and -30 becomes 330.
  for (const auto& [text, heading] :
       {std::pair{"LEFT 90 *", 270}, std::pair{"DIRECTION 720 *", 360},
        std::pair{"RIGHT 450 *", 90}, std::pair{"DIRECTION -30 *", 330}}) {
    Station station;
    station.Install();
    station.Download(text);
    station.Run();
    ASSERT_TRUE(station.RunUntil([&] { return station.DrawingDone(); }));
    EXPECT_EQ(station.Var(kHeading), heading) << text;
  }
}

struct PointMm {
  double east;
  double north;
};

double DistanceToSegment(PointMm p, PointMm a, PointMm b) {
  const double dx = b.east - a.east;
  const double dy = b.north - a.north;
  const double lengthSquared = dx * dx + dy * dy;
  // How far along the segment the nearest point lies, from 0 at a to 1 at b. The clamp keeps it on
  // the segment, and a segment without length counts as the point a, which avoids dividing by
  // zero.
  const double t =
      lengthSquared == 0
          ? 0
          : std::clamp(((p.east - a.east) * dx + (p.north - a.north) * dy) / lengthSquared, 0.0,
                       1.0);
  return std::hypot(p.east - (a.east + t * dx), p.north - (a.north + t * dy));
}

double DistanceToPath(PointMm p, const std::vector<std::pair<PointMm, PointMm>>& path) {
  // Larger than any distance on the paper, so an empty path comes out as far away and fails the
  // comparison instead of passing it.
  double nearest = 1e9;
  for (const auto& [a, b] : path) nearest = std::min(nearest, DistanceToSegment(p, a, b));
  return nearest;
}

// The pen-down lines of the preview of text, in millimetres from its start point.
std::vector<std::pair<PointMm, PointMm>> PreviewLines(const std::string& text) {
  TextEditor editor(text);
  RecordingMessageBox messages;
  RecordingLogList log;
  // A stream without a buffer drops what is written to it. Only the preview's path is wanted here,
  // not the record of the canvas calls.
  std::ostream nowhere(nullptr);
  RecordingCanvas canvas(nowhere);
  Workbench workbench(editor, messages, log, canvas);
  workbench.SetUpSurface({460, 413});
  workbench.Button1Click();
  std::vector<std::pair<PointMm, PointMm>> lines;
  for (const PaperStroke& stroke : workbench.LastPreviewPath().Strokes()) {
    if (stroke.penDown) {
      lines.push_back(
          {{stroke.from.eastMm, stroke.from.northMm}, {stroke.to.eastMm, stroke.to.northMm}});
    }
  }
  return lines;
}

// What the plotter warnings say of FORWARD, measured: beyond 181 the requested square wraps in 16
// bits, and the sign of the distance is lost in it.
TEST(ResidentProgram, MovesForwardTheDistanceWhoseSquareReachesTheSixteenBitSquare) {
  // -50 squares to 2500 just as 50 does, so it moves forward. 182 squares to 33124, which is
  // -32412 in 16 bits, and 260 to 67600, which becomes 2064, the square of about 45.
  for (const std::int16_t distance : std::vector<std::int16_t>{100, -50, 182, 255, 260}) {
    SCOPED_TRACE(distance);
    Station station;
    station.Install();
    station.Download("FORWARD " + std::to_string(distance) + " *");
    station.Run();
    ASSERT_TRUE(station.RunUntil([&] { return station.Homed(); }, 60s));
    // Read as soon as homing is seen, so the whole move lies between this place and the one at the
    // end.
    const double east = station.Plotter().EastMm();
    const double north = station.Plotter().NorthMm();
    ASSERT_TRUE(station.RunUntil([&] { return station.DrawingDone(); }));
    EXPECT_NEAR(station.Plotter().NorthMm() - north, PlotterForwardMm(distance), 1.0);
    EXPECT_NEAR(station.Plotter().EastMm(), east, 0.5);
  }
}

TEST(ResidentProgram, RepeatZeroRepeatsWithoutEnd) {
  Station station;
  station.Install();
  station.Download("REPEAT 0 [ LEFT 1 ] *");
  station.Run();
  ASSERT_TRUE(station.RunUntil([&] { return station.Homed(); }, 60s));
  // The wait is expected to run out. The next line makes sure that this is because the drawing
  // task is still at work.
  EXPECT_FALSE(station.RunUntil([&] { return station.DrawingDone(); }, 60s));
  EXPECT_TRUE(station.Brick().Tasks()[kDrawingTask].running);
}

TEST(ResidentProgram, TheSquareIsClosedWithSidesOfFiftyMillimetresAlongThePreviewsPath) {
  const std::string square = "PEN DOWN REPEAT 4 [ FORWARD 50 RIGHT 90 ] PEN UP *";
  Station station;
  station.Install();
  station.Download(square);
  station.Run();
  ASSERT_TRUE(station.RunUntil([&] { return station.DrawingDone(); }, 200s));
  std::vector<PointMm> drawn;
  const std::vector<TracePoint> trace = station.Plotter().Trace();
  for (std::size_t i = 0; i < trace.size(); ++i) {
    // The second condition takes in the point where the pen goes up: it is marked as up itself,
    // but it ends the last line drawn.
    if (trace[i].penDown || (i > 0 && trace[i - 1].penDown)) {
      drawn.push_back({trace[i].eastMm, trace[i].northMm});
    }
  }
  ASSERT_GE(drawn.size(), 5u);
  const PointMm start = drawn.front();
  EXPECT_NEAR(drawn.back().east, start.east, 1.0);
  EXPECT_NEAR(drawn.back().north, start.north, 1.0);
  const std::vector<std::pair<PointMm, PointMm>> preview = PreviewLines(square);
  ASSERT_EQ(preview.size(), 4u);
  // The preview starts at its own origin, so the drawn points are taken from the first one. This
  // loop finds lines that stray from the square; the next one finds corners that were never
  // reached, which a half-drawn square would leave.
  for (const PointMm& point : drawn) {
    EXPECT_LT(DistanceToPath({point.east - start.east, point.north - start.north}, preview), 1.5)
        << point.east << " " << point.north;
  }
  for (const auto& [corner, next] : preview) {
    double nearest = 1e9;
    for (const PointMm& point : drawn) {
      nearest = std::min(nearest, std::hypot(point.east - start.east - corner.east,
                                             point.north - start.north - corner.north));
    }
    EXPECT_LT(nearest, 1.5) << corner.east << " " << corner.north;
  }
  EXPECT_NEAR(station.Plotter().PenDownMm(), 200.0, 4.0);
  EXPECT_FALSE(station.Plotter().PenDown());
}

TEST(ResidentProgram, RunsBitForBitTheSameInAnySlicesOfTime) {
  const auto run = [](SimTime slice) {
    Station station;
    station.Install();
    station.Download("PEN DOWN DIRECTION 30 FORWARD 10 *");
    station.Run();
    // The last slice can pass the 40 s: 5052 slices of 7919 microseconds make 40.007 s. The
    // drawing therefore has to be over by then for the runs to be comparable.
    for (SimTime t{0}; t < 40s; t += slice) station.Brick().Advance(slice);
    return std::pair{station.Plotter().Trace().size(), station.Brick().Variables()};
  };
  const auto once = run(40s);
  EXPECT_EQ(run(1ms), once);
  EXPECT_EQ(run(7919us), once);
}

}  // namespace
}  // namespace zevo::test
