// The plotter program's settings and its fourteen blocks, written out as brick operations.
#include "plotter/PlotterProgram.h"

#include <initializer_list>
#include <string>

#include "plotter/SlopeTable.h"

namespace zevo {
namespace {

// The listings below are written in the brick's own notation: an operand is a pair of source kind
// and value, a condition two operands around a comparison code.
using Operations = std::vector<BrickOperation>;

struct Operand {
  std::int16_t source;
  std::int16_t value;
};

Operand Constant(std::int16_t value) {
  return {kSourceConstant, value};
}
Operand Variable(std::int16_t number) {
  return {kSourceVariable, number};
}
Operand Sensor(std::int16_t number) {
  return {kSourceSensor, number};
}

struct Condition {
  Operand first;
  std::int16_t comparison;
  Operand second;
};

Condition operator>(Operand first, Operand second) {
  return {first, kGreaterThan, second};
}
Condition operator<(Operand first, Operand second) {
  return {first, kLessThan, second};
}
Condition operator==(Operand first, Operand second) {
  return {first, kEqualTo, second};
}

BrickOperation Op(DispId dispId, std::vector<BrickArgument> arguments = {}) {
  return {dispId, std::move(arguments)};
}
BrickOperation WithNumber(DispId dispId, std::int16_t number) {
  return Op(dispId, {number});
}
BrickOperation WithMotors(DispId dispId, const char* motors) {
  return Op(dispId, {std::string(motors)});
}
BrickOperation WithOperand(DispId dispId, Operand operand) {
  return Op(dispId, {operand.source, operand.value});
}
BrickOperation OnVariable(DispId dispId, std::int16_t variable, Operand operand) {
  return Op(dispId, {variable, operand.source, operand.value});
}
BrickOperation Tested(DispId dispId, Condition condition) {
  return Op(dispId, {condition.first.source, condition.first.value, condition.comparison,
                     condition.second.source, condition.second.value});
}

BrickOperation StartTask(std::int16_t task) {
  return WithNumber(DispId::StartTask, task);
}
BrickOperation StopTask(std::int16_t task) {
  return WithNumber(DispId::StopTask, task);
}
BrickOperation HaltAll() {
  return Op(DispId::HaltAll);
}
BrickOperation MotorsOn(const char* motors) {
  return WithMotors(DispId::MotorsOn, motors);
}
BrickOperation MotorsOff(const char* motors) {
  return WithMotors(DispId::MotorsOff, motors);
}
BrickOperation SetForward(const char* motors) {
  return WithMotors(DispId::SetForward, motors);
}
BrickOperation SetReverse(const char* motors) {
  return WithMotors(DispId::SetReverse, motors);
}
BrickOperation SetPower(const char* motors, Operand power) {
  return Op(DispId::SetPower, {std::string(motors), power.source, power.value});
}
BrickOperation PlaySystemSound(std::int16_t sound) {
  return WithNumber(DispId::PlaySystemSound, sound);
}
BrickOperation SetVariable(std::int16_t variable, Operand operand) {
  return OnVariable(DispId::SetVariable, variable, operand);
}
BrickOperation AddToVariable(std::int16_t variable, Operand operand) {
  return OnVariable(DispId::AddToVariable, variable, operand);
}
BrickOperation SubtractFromVariable(std::int16_t variable, Operand operand) {
  return OnVariable(DispId::SubtractFromVariable, variable, operand);
}
BrickOperation DivideVariable(std::int16_t variable, Operand operand) {
  return OnVariable(DispId::DivideVariable, variable, operand);
}
BrickOperation MultiplyVariable(std::int16_t variable, Operand operand) {
  return OnVariable(DispId::MultiplyVariable, variable, operand);
}
BrickOperation SetSensorType(std::int16_t sensor, std::int16_t type) {
  return Op(DispId::SetSensorType, {sensor, type});
}
BrickOperation ClearSensorValue(std::int16_t sensor) {
  return WithNumber(DispId::ClearSensorValue, sensor);
}
BrickOperation Else() {
  return Op(DispId::Else);
}
BrickOperation EndIf() {
  return Op(DispId::EndIf);
}
BrickOperation EndLoop() {
  return Op(DispId::EndLoop);
}
BrickOperation EndWhile() {
  return Op(DispId::EndWhile);
}
BrickOperation If(Condition condition) {
  return Tested(DispId::If, condition);
}
BrickOperation While(Condition condition) {
  return Tested(DispId::While, condition);
}
BrickOperation Wait(Operand time) {
  return WithOperand(DispId::Wait, time);
}
BrickOperation Loop(Operand count) {
  return WithOperand(DispId::Loop, count);
}
BrickOperation CallSubroutine(std::int16_t subroutine) {
  return WithNumber(DispId::CallSubroutine, subroutine);
}

Operations Concat(std::initializer_list<Operations> parts) {
  Operations joined;
  for (const Operations& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

ProgramBlock Task(std::int16_t number, const Operations& body) {
  return {BlockKind::Task, number,
          Concat({{WithNumber(DispId::BeginTask, number)}, body, {Op(DispId::EndTask)}})};
}

ProgramBlock Subroutine(std::int16_t number, const Operations& body) {
  return {
      BlockKind::Subroutine, number,
      Concat({{WithNumber(DispId::BeginSubroutine, number)}, body, {Op(DispId::EndSubroutine)}})};
}

// Task 0: sets up the counters and the power, starts the switch task and both homing tasks, waits
// until both switches are closed, clears the counters, then starts the guard and the drawing.
ProgramBlock StartUpTask() {
  return Task(0, {
                     SetSensorType(2, 4),
                     SetSensorType(0, 4),
                     SetPower("02", Constant(7)),
                     StartTask(4),
                     Wait(Constant(30)),
                     StartTask(2),
                     StartTask(3),
                     While(Variable(7) == Constant(0)),
                     EndWhile(),
                     PlaySystemSound(1),
                     ClearSensorValue(2),
                     ClearSensorValue(0),
                     StopTask(4),
                     StartTask(5),
                     StartTask(1),
                 });
}

// Task 4: both home switches share sensor 1; its raw reading tells which of them are closed.
ProgramBlock SwitchTask() {
  return Task(4, {
                     SetSensorType(1, 0),
                     SetVariable(7, Constant(0)),
                     SetVariable(5, Constant(0)),
                     SetVariable(6, Constant(0)),
                     Loop(Constant(0)),
                     SetVariable(5, Constant(0)),
                     SetVariable(6, Constant(0)),
                     While(Sensor(1) > Constant(990)),
                     EndWhile(),
                     Wait(Constant(10)),
                     If(Sensor(1) > Constant(860)),
                     SetVariable(5, Constant(0)),
                     SetVariable(6, Constant(1)),
                     Else(),
                     If(Sensor(1) > Constant(825)),
                     SetVariable(5, Constant(1)),
                     SetVariable(6, Constant(0)),
                     Else(),
                     SetVariable(5, Constant(1)),
                     SetVariable(6, Constant(1)),
                     EndIf(),
                     EndIf(),
                     SetVariable(8, Variable(5)),
                     MultiplyVariable(8, Variable(6)),
                     SetVariable(7, Variable(8)),
                     EndLoop(),
                 });
}

// Tasks 2 and 3: run one axis motor in reverse until its switch flag is set.
ProgramBlock HomingTask(std::int16_t number, const char* motor, std::int16_t flag) {
  return Task(number, {
                          SetReverse(motor),
                          MotorsOn(motor),
                          While(Variable(flag) == Constant(0)),
                          EndWhile(),
                          MotorsOff(motor),
                      });
}

Operations SafetyStop() {
  return {StopTask(7), StopTask(8), MotorsOff("02"), PlaySystemSound(4), HaltAll()};
}

Operations Guard(Condition outOfRange) {
  return Concat({{If(outOfRange)}, SafetyStop(), {EndIf()}});
}

// Task 5: stops everything as soon as a rotation counter leaves its range.
ProgramBlock TravelLimitTask() {
  return Task(5, Concat({
                     {Loop(Constant(0))},
                     Guard(Sensor(0) > Constant(15)),
                     Guard(Sensor(0) < Constant(-1700)),
                     Guard(Sensor(2) > Constant(15)),
                     Guard(Sensor(2) < Constant(-1900)),
                     {EndLoop()},
                 }));
}

// From the heading in variable 1: the motor directions, the faster motor (variable 19) and the
// angle off its axis (variable 13). Headings 90, 180 and 270 take the lower quadrant's branch.
Operations QuadrantSelection() {
  return {
      If(Variable(1) < Constant(91)),
      SetForward("02"),
      If(Variable(1) < Constant(46)),
      SetVariable(19, Constant(1)),
      SetVariable(13, Variable(1)),
      Else(),
      SetVariable(19, Constant(2)),
      SetVariable(13, Constant(90)),
      SubtractFromVariable(13, Variable(1)),
      EndIf(),
      Else(),
      If(Variable(1) < Constant(181)),
      SetForward("2"),
      SetReverse("0"),
      If(Variable(1) < Constant(136)),
      SetVariable(19, Constant(2)),
      SetVariable(13, Variable(1)),
      SubtractFromVariable(13, Constant(90)),
      Else(),
      SetVariable(19, Constant(1)),
      SetVariable(13, Constant(180)),
      SubtractFromVariable(13, Variable(1)),
      EndIf(),
      Else(),
      If(Variable(1) < Constant(271)),
      SetReverse("02"),
      If(Variable(1) < Constant(226)),
      SetVariable(19, Constant(1)),
      SetVariable(13, Variable(1)),
      SubtractFromVariable(13, Constant(180)),
      Else(),
      SetVariable(19, Constant(2)),
      SetVariable(13, Constant(270)),
      SubtractFromVariable(13, Variable(1)),
      EndIf(),
      Else(),
      SetReverse("2"),
      SetForward("0"),
      If(Variable(1) < Constant(316)),
      SetVariable(19, Constant(2)),
      SetVariable(13, Variable(1)),
      SubtractFromVariable(13, Constant(270)),
      Else(),
      SetVariable(19, Constant(1)),
      SetVariable(13, Constant(360)),
      SubtractFromVariable(13, Variable(1)),
      EndIf(),
      EndIf(),
      EndIf(),
      EndIf(),
  };
}

// Variables 22 and 23 from the slope table's row for the angle in variable 13, as a chain of
// tests nested in each other's Else; an angle of 0 matches no row.
Operations SlopeLookup() {
  Operations lookup;
  for (int k = 1; k <= kSlopeRows; ++k) {
    const SlopePair& row = SlopeTable()[static_cast<std::size_t>(k - 1)];
    if (k > 1) lookup.push_back(Else());
    lookup.push_back(If(Variable(13) == Constant(static_cast<std::int16_t>(k))));
    lookup.push_back(SetVariable(22, Constant(row.variable22)));
    lookup.push_back(SetVariable(23, Constant(row.variable23)));
  }
  lookup.insert(lookup.end(), kSlopeRows, EndIf());
  return lookup;
}

// Subroutine 0: a straight move of variable 0 units along the heading, ended when the distance
// travelled squared (variable 14) reaches the requested distance squared (variable 11).
ProgramBlock ForwardSubroutine() {
  return Subroutine(0, Concat({
                           {
                               SetVariable(9, Constant(0)),
                               SetVariable(10, Constant(0)),
                               SetVariable(14, Constant(0)),
                               SetVariable(17, Sensor(2)),
                               SetVariable(18, Sensor(0)),
                               SetVariable(11, Variable(0)),
                               MultiplyVariable(11, Variable(0)),
                           },
                           QuadrantSelection(),
                           SlopeLookup(),
                           {
                               If(Variable(19) == Constant(2)),
                               SetVariable(24, Variable(22)),
                               SetVariable(22, Variable(23)),
                               SetVariable(23, Variable(24)),
                               EndIf(),
                               StartTask(6),
                               Wait(Constant(30)),
                               StartTask(7),
                               StartTask(8),
                               While(Variable(14) < Variable(11)),
                               EndWhile(),
                               StopTask(7),
                               StopTask(8),
                               StopTask(6),
                               MotorsOff("02"),
                           },
                       }));
}

// Task 6: the distance travelled squared since the start of the move, in units of variable 2
// counts; variable 14 takes the complete sum in the last operation of each pass.
ProgramBlock DistanceTask() {
  return Task(6, {
                     Loop(Constant(0)),
                     SetVariable(15, Sensor(2)),
                     SubtractFromVariable(15, Variable(17)),
                     SetVariable(9, Variable(15)),
                     DivideVariable(9, Variable(2)),
                     SetVariable(16, Sensor(0)),
                     SubtractFromVariable(16, Variable(18)),
                     SetVariable(10, Variable(16)),
                     DivideVariable(10, Variable(2)),
                     SetVariable(15, Variable(9)),
                     MultiplyVariable(15, Variable(9)),
                     SetVariable(16, Variable(10)),
                     MultiplyVariable(16, Variable(10)),
                     AddToVariable(15, Variable(16)),
                     SetVariable(14, Variable(15)),
                     EndLoop(),
                 });
}

// Tasks 7 and 8: switch one axis motor on for onCount passes and off for offCount passes; on an
// axis heading it runs only when it is the faster motor, at 45 degrees it runs all the time.
ProgramBlock PulseTask(std::int16_t number, const char* motor, std::int16_t fasterMotor,
                       std::int16_t onCount, std::int16_t offCount) {
  return Task(number, {
                          Loop(Constant(0)),
                          If(Variable(13) == Constant(0)),
                          If(Variable(19) == Constant(fasterMotor)),
                          MotorsOn(motor),
                          EndIf(),
                          Else(),
                          If(Variable(13) == Constant(45)),
                          MotorsOn(motor),
                          Else(),
                          Loop(Variable(onCount)),
                          MotorsOn(motor),
                          EndLoop(),
                          Loop(Variable(offCount)),
                          MotorsOff(motor),
                          EndLoop(),
                          EndIf(),
                          EndIf(),
                          EndLoop(),
                      });
}

// Subroutines 1 and 2: the angle brought into -180 to 180, applied to the heading, the heading
// brought into 0 to 360.
ProgramBlock TurnSubroutine(std::int16_t number, BrickOperation applyToHeading) {
  return Subroutine(number, {
                                While(Variable(0) > Constant(180)),
                                SubtractFromVariable(0, Constant(360)),
                                EndWhile(),
                                While(Variable(0) < Constant(-180)),
                                AddToVariable(0, Constant(360)),
                                EndWhile(),
                                applyToHeading,
                                While(Variable(1) > Constant(360)),
                                SubtractFromVariable(1, Constant(360)),
                                EndWhile(),
                                While(Variable(1) < Constant(0)),
                                AddToVariable(1, Constant(360)),
                                EndWhile(),
                            });
}

// Subroutine 4: the heading set to variable 0 brought into 0 to 360.
ProgramBlock DirectionSubroutine() {
  return Subroutine(4, {
                           While(Variable(0) > Constant(360)),
                           SubtractFromVariable(0, Constant(360)),
                           EndWhile(),
                           While(Variable(0) < Constant(0)),
                           AddToVariable(0, Constant(360)),
                           EndWhile(),
                           SetVariable(1, Variable(0)),
                       });
}

// Subroutine 3: 0 lifts the pen (motor 1 in reverse), 1 lowers it; other values do nothing.
ProgramBlock PenSubroutine() {
  return Subroutine(3, {
                           If(Variable(0) == Constant(0)),
                           SetReverse("1"),
                           MotorsOn("1"),
                           Wait(Constant(210)),
                           MotorsOff("1"),
                           EndIf(),
                           If(Variable(0) == Constant(1)),
                           SetForward("1"),
                           MotorsOn("1"),
                           Wait(Constant(200)),
                           MotorsOff("1"),
                           EndIf(),
                       });
}

// Task 1 as installed: DIRECTION 30, FORWARD 10, exactly as "Download" would send them.
ProgramBlock DefaultDrawingTask() {
  return Task(1, {
                     SetVariable(0, Constant(30)),
                     CallSubroutine(4),
                     SetVariable(0, Constant(10)),
                     CallSubroutine(0),
                 });
}

std::vector<ProgramBlock> BuildPlotterProgram() {
  return {
      StartUpTask(),
      SwitchTask(),
      HomingTask(2, "2", 5),
      HomingTask(3, "0", 6),
      TravelLimitTask(),
      ForwardSubroutine(),
      DistanceTask(),
      PulseTask(7, "2", 2, 22, 23),
      PulseTask(8, "0", 1, 23, 22),
      TurnSubroutine(1, SubtractFromVariable(1, Variable(0))),
      TurnSubroutine(2, AddToVariable(1, Variable(0))),
      DirectionSubroutine(),
      PenSubroutine(),
      DefaultDrawingTask(),
  };
}

}  // namespace

const std::vector<ProgramBlock>& PlotterProgram() {
  static const std::vector<ProgramBlock> kProgram = BuildPlotterProgram();
  return kProgram;
}

const std::vector<BrickOperation>& PlotterSettings() {
  static const std::vector<BrickOperation> kSettings{SetVariable(2, Constant(14)),
                                                     SetVariable(1, Constant(0))};
  return kSettings;
}

}  // namespace zevo
