// SPDX-License-Identifier: GPL-3.0-or-later
// The resident plotter program's data: its blocks, their structure, and what they compute.
#include "plotter/PlotterProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "BlockEvaluator.h"
#include "brick/ControlListing.h"
#include "plotter/ResidentLayout.h"
#include "plotter/SlopeTable.h"

namespace zevo {
namespace {

using namespace resident;
using test::BrickState;
using test::EvaluateBody;

// Checks the resident plotter program in two ways: as plain data, by walking the lists of
// operations, and by running single blocks in an evaluator and comparing the brick state they
// leave. The lookups below fetch a block by kind and number. A behaviour test then seeds variables
// and sensors in a fresh BrickState, evaluates the block's operations, and compares variables,
// motor directions and the ordered list of effects. A started task appears in that list only as
// text, so whatever it would have computed has to be set by hand before a block that waits for it
// can finish.
const ProgramBlock& Block(DefinitionKind kind, int number) {
  for (const ProgramBlock& block : PlotterProgram()) {
    if (block.kind == kind && block.number == number) return block;
  }
  throw std::runtime_error("no such block");
}
// Gives a task's whole list, its opening and closing operations included. A number with no task
// throws, so a test with a wrong number fails by exception instead of running on an empty list.
const std::vector<BrickOperation>& TaskOps(int number) {
  return Block(DefinitionKind::Task, number).operations;
}
const std::vector<BrickOperation>& SubroutineOps(int number) {
  return Block(DefinitionKind::Subroutine, number).operations;
}

// Order matters as well as content: the comparison goes by index, so moving a block fails even
// when every size is unchanged. Resizing a block means changing both its row and the total at the
// end.
TEST(PlotterProgram, HoldsTheFourteenBlocksInInstallOrderWithTheirSizes) {
  struct Expected {
    DefinitionKind kind;
    int number;
    std::size_t operations;
  };
  constexpr DefinitionKind T = DefinitionKind::Task;
  constexpr DefinitionKind S = DefinitionKind::Subroutine;
  const std::vector<Expected> expected{{T, 0, 17},  {T, 4, 28}, {T, 2, 7},  {T, 3, 7},  {T, 5, 32},
                                       {S, 0, 298}, {T, 6, 18}, {T, 7, 20}, {T, 8, 20}, {S, 1, 15},
                                       {S, 2, 15},  {S, 4, 9},  {S, 3, 14}, {T, 1, 6}};
  const std::vector<ProgramBlock>& program = PlotterProgram();
  // The sizes must agree before the loop, which indexes the program with the positions of the
  // expected list.
  ASSERT_EQ(program.size(), expected.size());
  std::size_t total = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("block " + std::to_string(i));
    EXPECT_EQ(program[i].kind, expected[i].kind);
    EXPECT_EQ(program[i].number, expected[i].number);
    EXPECT_EQ(program[i].operations.size(), expected[i].operations);
    total += program[i].operations.size();
  }
  // The blocks hold 506 operations; the two settings and the single SelectProgram make 509.
  EXPECT_EQ(total + PlotterSettings().size() + 1, 509u);  // with SelectProgram
}

// The block's kind picks which opener and closer to expect. A task closed by EndSubroutine
// therefore fails, as does an opener that carries another block's number.
TEST(PlotterProgram, EveryBlockIsOneDefinitionOpenedWithItsNumber) {
  for (const ProgramBlock& block : PlotterProgram()) {
    SCOPED_TRACE(std::to_string(block.number));
    const bool task = block.kind == DefinitionKind::Task;
    const std::vector<BrickOperation>& operations = block.operations;
    EXPECT_EQ(operations.front(),
              (BrickOperation{task ? DispId::BeginTask : DispId::BeginSubroutine, {block.number}}));
    EXPECT_EQ(operations.back(), (BrickOperation{task ? DispId::EndTask : DispId::EndSubroutine}));
    const std::set<DispId> definitions{DispId::BeginTask, DispId::BeginSubroutine, DispId::EndTask,
                                       DispId::EndSubroutine};
    // The loop skips the first and last operation, which were checked above. Writing i + 1 on the
    // left keeps the unsigned arithmetic from wrapping, as size() - 1 would for an empty list.
    for (std::size_t i = 1; i + 1 < operations.size(); ++i) {
      EXPECT_FALSE(definitions.contains(operations[i].dispId)) << i;
    }
  }
}

// Every If, While and Loop is closed by its own end in last-opened-first-closed order, and an If
// has at most one Else.
TEST(PlotterProgram, NestingBalancesInEveryBlock) {
  // One entry of the stack of structures still open. The hadElse flag belongs to the entry, so an
  // inner If with its own Else does not use up the Else of the If around it.
  struct Open {
    DispId opener;
    bool hadElse;
  };
  const std::map<DispId, DispId> closerOf{{DispId::EndIf, DispId::If},
                                          {DispId::EndWhile, DispId::While},
                                          {DispId::EndLoop, DispId::Loop}};
  for (const ProgramBlock& block : PlotterProgram()) {
    SCOPED_TRACE(std::to_string(block.number));
    std::vector<Open> open;
    for (std::size_t i = 0; i < block.operations.size(); ++i) {
      const DispId dispId = block.operations[i].dispId;
      if (dispId == DispId::If || dispId == DispId::While || dispId == DispId::Loop) {
        open.push_back({dispId, false});
      } else if (dispId == DispId::Else) {
        // This has to be an ASSERT: back() on an empty stack is undefined, so the test must stop
        // at an Else that has nothing open. The same holds for the closers below.
        ASSERT_FALSE(open.empty()) << i;
        ASSERT_EQ(open.back().opener, DispId::If) << i;
        ASSERT_FALSE(open.back().hadElse) << i;
        open.back().hadElse = true;
      } else if (closerOf.contains(dispId)) {
        ASSERT_FALSE(open.empty()) << i;
        ASSERT_EQ(open.back().opener, closerOf.at(dispId)) << i;
        open.pop_back();
      }
    }
    // Anything left here was opened and never closed within its block; the stack is new for each
    // block, so one block cannot close what another opened.
    EXPECT_TRUE(open.empty());
  }
}

// Only If and EndIf move the depth, so an enclosing While or Loop adds nothing. The depth is
// raised inside the call to max, before the comparison, so that the innermost If is counted too.
TEST(PlotterProgram, ForwardSubroutineNestsItsSlopeTests45Deep) {
  int depth = 0;
  int deepest = 0;
  for (const BrickOperation& operation : SubroutineOps(kForwardSubroutine)) {
    if (operation.dispId == DispId::If) deepest = std::max(deepest, ++depth);
    if (operation.dispId == DispId::EndIf) --depth;
  }
  EXPECT_EQ(deepest, 45);
}

// Argument counts and kinds as the operation table has them; operands only of the three source
// kinds, conditions only with the three comparison codes, motor lists only of those in use.
TEST(PlotterProgram, ArgumentsFollowTheOperationTableAndCodeTables) {
  const std::set<std::int16_t> sources{kSourceVariable, kSourceConstant, kSourceSensor};
  const std::set<std::int16_t> comparisons{kGreaterThan, kLessThan, kEqualTo};
  const std::set<std::string> motorLists{"0", "1", "2", "02"};
  // Each position is the index of a source kind, and the operand's value follows at the next
  // index. A condition has five arguments: source, value, comparison, source, value. That is why
  // If and While list 0 and 3 here and have their comparison read from index 2.
  const std::map<DispId, std::vector<std::size_t>> sourcePositions{
      {DispId::SetPower, {1}},       {DispId::SetVariable, {1}},
      {DispId::AddToVariable, {1}},  {DispId::SubtractFromVariable, {1}},
      {DispId::DivideVariable, {1}}, {DispId::MultiplyVariable, {1}},
      {DispId::If, {0, 3}},          {DispId::While, {0, 3}},
      {DispId::Wait, {0}},           {DispId::Loop, {0}}};
  // Starts as a copy of the settings, so that they pass through the same checks as the operations
  // inside the blocks.
  std::vector<BrickOperation> all = PlotterSettings();
  for (const ProgramBlock& block : PlotterProgram()) {
    all.insert(all.end(), block.operations.begin(), block.operations.end());
  }
  for (const BrickOperation& operation : all) {
    const std::string line = OperationLine(operation.dispId, operation.arguments);
    const std::optional<OperationInfo> info = FindOperation(static_cast<int>(operation.dispId));
    ASSERT_TRUE(info) << line;
    // The count is asserted first because the code below indexes the arguments by fixed positions.
    ASSERT_EQ(operation.arguments.size(), static_cast<std::size_t>(info->argumentCount)) << line;
    for (std::size_t i = 0; i < operation.arguments.size(); ++i) {
      const bool motorList = info->argumentKinds[i] == ArgumentKind::MotorList;
      // Every argument is either text or a 16-bit integer, and only a motor list may be text.
      // Asserting this here means that the std::get calls further down cannot meet the wrong
      // alternative and throw.
      ASSERT_EQ(std::holds_alternative<std::string>(operation.arguments[i]), motorList) << line;
      if (motorList) {
        EXPECT_TRUE(motorLists.contains(std::get<std::string>(operation.arguments[i]))) << line;
      }
    }
    if (sourcePositions.contains(operation.dispId)) {
      for (std::size_t position : sourcePositions.at(operation.dispId)) {
        EXPECT_TRUE(sources.contains(std::get<std::int16_t>(operation.arguments[position])))
            << line;
      }
    }
    if (operation.dispId == DispId::If || operation.dispId == DispId::While) {
      EXPECT_TRUE(comparisons.contains(std::get<std::int16_t>(operation.arguments[2]))) << line;
    }
  }
}

TEST(PlotterProgram, SettingsAreCountsPerUnitThenHeading) {
  const std::vector<BrickOperation> expected{
      {DispId::SetVariable, {std::int16_t{2}, kSourceConstant, std::int16_t{14}}},
      {DispId::SetVariable, {std::int16_t{1}, kSourceConstant, std::int16_t{0}}}};
  EXPECT_EQ(PlotterSettings(), expected);
}

// Row k is stored at index k - 1. The tangent of its angle is variable 22 over variable 23: row 18
// holds 2 and 6, which gives about 18.43 degrees, 0.43 off.
TEST(SlopeTable, EveryPairPointsWithin0Point6DegreesOfItsAngle) {
  for (int k = 1; k <= kSlopeRows; ++k) {
    const SlopePair& row = SlopeTable()[static_cast<std::size_t>(k - 1)];
    const double angle = std::atan2(row.variable22, row.variable23) * 180.0 / std::numbers::pi;
    EXPECT_NEAR(angle, k, 0.6) << "row " << k;
  }
}

// The pairs are compared as stored, not as ratios, so reducing 2:6 to 1:3 fails although the angle
// stays the same. Rows 26 and 27 share 1:2, about 26.57 degrees, which lies within the tolerance
// of both.
TEST(SlopeTable, KeepsTheBricksOwnPairsWhereASimplerOneWouldDo) {
  auto row = [](int k) { return SlopeTable()[static_cast<std::size_t>(k - 1)]; };
  EXPECT_EQ(row(18).variable22, 2);
  EXPECT_EQ(row(18).variable23, 6);
  for (int k : {26, 27}) {
    EXPECT_EQ(row(k).variable22, 1) << k;
    EXPECT_EQ(row(k).variable23, 2) << k;
  }
}

// The forward subroutine for every heading, with a distance of 0 so that its wait ends at once.
TEST(ForwardSubroutine, SelectsQuadrantFasterMotorAngleAndSlopeForEveryHeading) {
  struct Quadrant {
    int from, to;
    const char* motor0;
    const char* motor2;
    int faster;
    int base, sign;  // variable 13 = sign * (h - base)
  };
  // The eight ranges cover 0 to 360 without a gap, and each folds its headings into an angle from
  // 0 to 45. Heading 150 falls in 136 to 180, so the angle is -1 * (150 - 180) = 30. Both 0 and
  // 360 give angle 0 with the same directions.
  const std::vector<Quadrant> quadrants{
      {0, 45, "forward", "forward", 1, 0, 1},      {46, 90, "forward", "forward", 2, 90, -1},
      {91, 135, "reverse", "forward", 2, 90, 1},   {136, 180, "reverse", "forward", 1, 180, -1},
      {181, 225, "reverse", "reverse", 1, 180, 1}, {226, 270, "reverse", "reverse", 2, 270, -1},
      {271, 315, "forward", "reverse", 2, 270, 1}, {316, 360, "forward", "reverse", 1, 360, -1}};
  // Variables 22 and 23 as an earlier move left them.
  constexpr int kEarlier22 = -98;
  // It differs from the earlier variable 22 so that an exchange remains visible even when no row
  // was matched.
  constexpr int kEarlier23 = -99;
  for (const Quadrant& quadrant : quadrants) {
    for (int heading = quadrant.from; heading <= quadrant.to; ++heading) {
      SCOPED_TRACE("heading " + std::to_string(heading));
      BrickState state;
      state.variables[kHeading] = heading;
      state.variables[kMotor2Slope] = kEarlier22;
      state.variables[kMotor0Slope] = kEarlier23;
      EvaluateBody(SubroutineOps(kForwardSubroutine), state);
      const int angle = quadrant.sign * (heading - quadrant.base);
      EXPECT_EQ(state.direction['0'], quadrant.motor0);
      EXPECT_EQ(state.direction['2'], quadrant.motor2);
      EXPECT_EQ(state.variables[kFasterMotor], quadrant.faster);
      EXPECT_EQ(state.variables[kAngleOffAxis], angle);
      // An angle of 0 matches no row; the pair is exchanged when motor 2 is the faster one.
      std::pair<int, int> pair{kEarlier22, kEarlier23};
      if (angle > 0) {
        const SlopePair& row = SlopeTable()[static_cast<std::size_t>(angle - 1)];
        pair = {row.variable22, row.variable23};
      }
      // The exchange also applies at angle 0. Heading 90 has motor 2 faster and matches no row, so
      // the earlier values change places: variable 22 ends as -99 and variable 23 as -98.
      if (quadrant.faster == 2) std::swap(pair.first, pair.second);
      EXPECT_EQ(state.variables[kMotor2Slope], pair.first);
      EXPECT_EQ(state.variables[kMotor0Slope], pair.second);
    }
  }
}

// The body is run in two halves, split at its While. The first half resets the travelled distance
// to 0 and nothing in the evaluation raises it again, so a run straight through would wait for
// ever with 0 below 9.
TEST(ForwardSubroutine, RunsTheMoveTasksAroundItsWait) {
  BrickState state;
  state.sensors = {-40, 0, -70};
  state.variables[kArgument] = -3;
  state.variables[kTravelledSquared] = 7;
  const std::vector<BrickOperation>& operations = SubroutineOps(kForwardSubroutine);
  const auto wait = std::find_if(operations.begin(), operations.end(), [](const auto& operation) {
    return operation.dispId == DispId::While;
  });
  ASSERT_NE(wait, operations.end());
  // Starts at 1 to leave out the opening operation and stops short of the wait. The 7 placed in
  // the travelled distance must come out as 0, or an earlier move would shorten this one. The
  // argument -3 becomes 9, so its sign plays no part in the comparison.
  test::Evaluate(operations, 1, static_cast<std::size_t>(wait - operations.begin()), state);
  EXPECT_EQ(state.variables[kUnitsOnSensor2], 0);
  EXPECT_EQ(state.variables[kUnitsOnSensor0], 0);
  EXPECT_EQ(state.variables[kTravelledSquared], 0);
  EXPECT_EQ(state.variables[kSensor2AtStart], -70);
  EXPECT_EQ(state.variables[kSensor0AtStart], -40);
  EXPECT_EQ(state.variables[kRequestedSquared], 9);
  EXPECT_EQ(state.effects,
            (std::vector<std::string>{"StartTask 6", "Wait 2 30", "StartTask 7", "StartTask 8"}));
  EXPECT_EQ(*wait, (BrickOperation{DispId::While,
                                   {kSourceVariable, std::int16_t{14}, kLessThan, kSourceVariable,
                                    std::int16_t{11}}}));
  state.effects.clear();
  state.variables[kTravelledSquared] =
      9;  // as the distance task leaves it once three units are travelled
  // With 9 no longer less than 9, the wait ends at its first test. Tasks 7 and 8 must stop before
  // the motors are switched off, since a pulse task still running could switch one on again.
  test::Evaluate(operations, static_cast<std::size_t>(wait - operations.begin()),
                 operations.size() - 1, state);
  EXPECT_EQ(state.effects, (std::vector<std::string>{"StopTask 7", "StopTask 8", "StopTask 6",
                                                     "MotorsOff \"02\""}));
}

// The division truncates toward zero: -43 / 14 gives -3, where rounding down would give -4.
// Squaring drops the direction, so 9 + 16 = 25 stands for five units along the diagonal.
TEST(DistanceTask, SumsTheSquaresOfTheUnitsTravelledOnBothCounters) {
  BrickState state;
  state.variables[kCountsPerUnit] = 14;
  state.variables[kSensor2AtStart] = 100;   // sensor 2 at the start
  state.variables[kSensor0AtStart] = -200;  // sensor 0 at the start
  state.sensors[2] = 100 - 43;              // -43 counts: -3 units in integer division
  state.sensors[0] = -200 + 57;             // 57 counts: 4 units
  EvaluateBody(TaskOps(kDistanceTask), state);
  EXPECT_EQ(state.variables[kUnitsOnSensor2], -3);
  EXPECT_EQ(state.variables[kUnitsOnSensor0], 4);
  EXPECT_EQ(state.variables[kTravelledSquared], 25);
}

// The heading and argument before a turn, and both again after it; the subroutine writes its
// reduced argument back, so that is checked as well.
struct TurnCase {
  int subroutine;
  int heading;
  int argument;
  int newHeading;
  int argumentAfter;
};

// Builds the case's name from letters and digits only, since googletest does not accept a minus
// sign there: LEFT -190 at heading 10 becomes LeftMinus190At10. Expected results are not part of
// the name, so two cases with the same inputs would clash. A subroutine absent from the map makes
// at() throw.
std::string TurnName(const testing::TestParamInfo<TurnCase>& info) {
  static const std::map<int, std::string> kCommands{
      {kLeftSubroutine, "Left"}, {kRightSubroutine, "Right"}, {kDirectionSubroutine, "Direction"}};
  const int argument = info.param.argument;
  return kCommands.at(info.param.subroutine) +
         (argument < 0 ? "Minus" + std::to_string(-argument) : std::to_string(argument)) + "At" +
         std::to_string(info.param.heading);
}

class TurnSubroutines : public testing::TestWithParam<TurnCase> {};

// Left and right bring the argument to within 180 either way and the heading to 0 through 360.
// LEFT 181 from 0 turns the argument into 181 - 360 = -179, and the heading into 0 + 179 = 179.
// Direction instead makes the heading equal to its reduced argument, keeping 360 as it is, so 720
// ends at 360 and not at 0.
TEST_P(TurnSubroutines, BringArgumentAndHeadingIntoRange) {
  const TurnCase& turn = GetParam();
  BrickState state;
  state.variables[kArgument] = turn.argument;
  state.variables[kHeading] = turn.heading;
  EvaluateBody(SubroutineOps(turn.subroutine), state);
  EXPECT_EQ(state.variables[kHeading], turn.newHeading);
  EXPECT_EQ(state.variables[kArgument], turn.argumentAfter);
  // Turning is bookkeeping alone: no motor runs and no wait happens until a later move uses the
  // heading.
  EXPECT_TRUE(state.effects.empty());
}

INSTANTIATE_TEST_SUITE_P(
    LeftRightDirection, TurnSubroutines,
    testing::Values(TurnCase{kLeftSubroutine, 0, 90, 270, 90},    // LEFT 90
                    TurnCase{kRightSubroutine, 0, 450, 90, 90},   // RIGHT 450
                    TurnCase{kLeftSubroutine, 0, 180, 180, 180},  // 180 is not reduced
                    TurnCase{kLeftSubroutine, 0, 181, 179, -179},
                    TurnCase{kRightSubroutine, 350, 20, 10, 20},
                    TurnCase{kLeftSubroutine, 10, -190, 200, 170},
                    TurnCase{kDirectionSubroutine, 45, 360, 360, 360},  // DIRECTION 360
                    TurnCase{kDirectionSubroutine, 45, -30, 330, 330},
                    TurnCase{kDirectionSubroutine, 45, 720, 360, 360},
                    TurnCase{kDirectionSubroutine, 45, 0, 0, 0}),
    TurnName);

TEST(PenSubroutine, LiftsWithReverseLowersWithForwardAndIgnoresOtherValues) {
  struct Case {
    int argument;
    const char* direction;
    std::vector<std::string> effects;
  };
  // The two strokes wait for different times, 210 to lift and 200 to lower, so they cannot share
  // one expected list. The values 2 and -1 sit just outside the accepted pair and must leave no
  // effect at all.
  const std::vector<Case> cases{
      {0, "reverse", {"MotorsOn \"1\"", "Wait 2 210", "MotorsOff \"1\""}},
      {1, "forward", {"MotorsOn \"1\"", "Wait 2 200", "MotorsOff \"1\""}},
      {2, "", {}},
      {-1, "", {}},
  };
  for (const Case& pen : cases) {
    SCOPED_TRACE(pen.argument);
    BrickState state;
    state.variables[kArgument] = pen.argument;
    EvaluateBody(SubroutineOps(kPenSubroutine), state);
    EXPECT_EQ(state.direction['1'], pen.direction);
    EXPECT_EQ(state.effects, pen.effects);
  }
}

// One pass of the switch task's loop for a reading of sensor 1 that has left the idle range.
TEST(SwitchTask, TurnsTheReadingIntoTheSwitchFlags) {
  struct Case {
    int reading;
    int variable5, variable6, variable7;
  };
  // The readings sit on both sides of each boundary. From 861 up only variable 6 is set, from 826
  // to 860 only variable 5, and from 825 down both are, which is also the only case that sets
  // variable 7.
  const std::vector<Case> cases{{990, 0, 1, 0}, {861, 0, 1, 0}, {860, 1, 0, 0},
                                {826, 1, 0, 0}, {825, 1, 1, 1}, {0, 1, 1, 1}};
  for (const Case& reading : cases) {
    SCOPED_TRACE(reading.reading);
    BrickState state;
    state.sensors[1] = reading.reading;
    EvaluateBody(TaskOps(kSwitchTask), state);
    EXPECT_EQ(state.variables[kMotor2HomeFlag], reading.variable5);
    EXPECT_EQ(state.variables[kMotor0HomeFlag], reading.variable6);
    EXPECT_EQ(state.variables[kBothHome], reading.variable7);
    EXPECT_EQ(state.effects, (std::vector<std::string>{"SetSensorType 1 0", "Wait 2 10"}));
  }
}

TEST(TravelLimitTask, StopsEverythingOnlyOutsideTheCounterRanges) {
  struct Case {
    int sensor0, sensor2;
    bool stops;
  };
  // Both ends of each range are still allowed: 15 passes and 16 stops, and the lower ends are
  // -1700 for sensor 0 and -1900 for sensor 2. The other counter stays at 0 so that one limit is
  // tested at a time; the last case holds both at their lower ends together.
  const std::vector<Case> cases{{15, 0, false},    {16, 0, true},    {-1700, 0, false},
                                {-1701, 0, true},  {0, 15, false},   {0, 16, true},
                                {0, -1900, false}, {0, -1901, true}, {-1700, -1900, false}};
  // The order is part of the check. The pulse tasks stop before the motors do, so that they cannot
  // switch them on again, and HaltAll comes last because nothing after it would run.
  const std::vector<std::string> safetyStop{"StopTask 7", "StopTask 8", "MotorsOff \"02\"",
                                            "PlaySystemSound 4", "HaltAll"};
  for (const Case& reading : cases) {
    SCOPED_TRACE(std::to_string(reading.sensor0) + " " + std::to_string(reading.sensor2));
    BrickState state;
    state.sensors[0] = reading.sensor0;
    state.sensors[2] = reading.sensor2;
    EvaluateBody(TaskOps(kTravelLimitTask), state);
    EXPECT_EQ(state.halted, reading.stops);
    EXPECT_EQ(state.effects, reading.stops ? safetyStop : std::vector<std::string>{});
  }
}

// One pass of a pulse task's loop: how often its motor is switched on and off.
TEST(PulseTasks, SwitchTheirMotorInTheSlopeRatio) {
  struct Case {
    int angle, faster, on2, on0;
    std::vector<std::string> task7, task8;
  };
  const std::string on2 = "MotorsOn \"2\"", off2 = "MotorsOff \"2\"";
  const std::string on0 = "MotorsOn \"0\"", off0 = "MotorsOff \"0\"";
  // At angle 0 only the faster motor is switched on and the counts of 5 are ignored; at 45 both
  // run without a pause. With counts 1 and 3, a pass has 1 + 3 = 4 steps for either task: motor 2
  // is on for one and off for three, motor 0 the reverse.
  const std::vector<Case> cases{
      {0, 2, 5, 5, {on2}, {}},
      {0, 1, 5, 5, {}, {on0}},
      {45, 1, 1, 1, {on2}, {on0}},
      {10, 1, 1, 3, {on2, off2, off2, off2}, {on0, on0, on0, off0}},
  };
  for (const Case& pulse : cases) {
    SCOPED_TRACE(pulse.angle);
    BrickState state;
    state.variables[kAngleOffAxis] = pulse.angle;
    state.variables[kFasterMotor] = pulse.faster;
    state.variables[kMotor2Slope] = pulse.on2;
    state.variables[kMotor0Slope] = pulse.on0;
    // Copied before either task runs, so that each one starts from the same variables and records
    // its effects separately.
    BrickState state8 = state;
    EvaluateBody(TaskOps(kPulsesMotor2Task), state);
    EvaluateBody(TaskOps(kPulsesMotor0Task), state8);
    EXPECT_EQ(state.effects, pulse.task7);
    EXPECT_EQ(state8.effects, pulse.task8);
  }
}

TEST(StartUpTask, WaitsForBothSwitchesThenStartsGuardAndDrawing) {
  BrickState state;
  // Set beforehand because the tasks that would find the home positions are only recorded as
  // started; without it the start-up task would never get past its wait.
  state.variables[kBothHome] = 1;
  EvaluateBody(TaskOps(kStartUpTask), state);
  // The counters are cleared only after homing, which makes the home position their zero. Task 5
  // starts after that, so it judges readings counted from home, and drawing in task 1 comes last.
  EXPECT_EQ(state.effects, (std::vector<std::string>{
                               "SetSensorType 2 4", "SetSensorType 0 4", "SetPower \"02\" 2 7",
                               "StartTask 4", "Wait 2 30", "StartTask 2", "StartTask 3",
                               "PlaySystemSound 1", "ClearSensorValue 2", "ClearSensorValue 0",
                               "StopTask 4", "StartTask 5", "StartTask 1"}));
}

TEST(HomingTasks, RunTheirMotorInReverseUntilTheirFlagIsSet) {
  struct Case {
    int task;
    char motor;
    int flag;
  };
  for (const Case& homing : {Case{kHomingMotor2Task, '2', kMotor2HomeFlag},
                             Case{kHomingMotor0Task, '0', kMotor0HomeFlag}}) {
    SCOPED_TRACE(homing.task);
    BrickState state;
    state.variables[static_cast<std::size_t>(homing.flag)] = 1;
    EvaluateBody(TaskOps(homing.task), state);
    const std::string motor = std::string("\"") + homing.motor + "\"";
    EXPECT_EQ(state.direction[homing.motor], "reverse");
    EXPECT_EQ(state.effects, (std::vector<std::string>{"MotorsOn " + motor, "MotorsOff " + motor}));
    BrickState waiting;
    // The flag is unset in this fresh state, so the motor's wait cannot end and the evaluator must
    // give up. The lookup throws the same exception type, but the run above has already shown that
    // the task exists.
    EXPECT_THROW(EvaluateBody(TaskOps(homing.task), waiting, 1000), std::runtime_error);
  }
}

// Variable 0 carries the argument, so each SetVariable must come directly before the call that
// reads it. The direction call comes first because the forward move takes its heading from what
// that call leaves.
TEST(DefaultDrawingTask, SetsTheHeadingTo30AndMoves10) {
  std::vector<std::string> lines;
  for (const BrickOperation& operation : TaskOps(kDrawingTask)) {
    lines.push_back(OperationLine(operation.dispId, operation.arguments));
  }
  EXPECT_EQ(lines,
            (std::vector<std::string>{"BeginTask 1", "SetVariable 0 2 30", "CallSubroutine 4",
                                      "SetVariable 0 2 10", "CallSubroutine 0", "EndTask"}));
}

}  // namespace
}  // namespace zevo
