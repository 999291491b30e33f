// SPDX-License-Identifier: GPL-3.0-or-later
// The plotter program's settings and its fourteen blocks, written out as brick operations.
#include "plotter/PlotterProgram.h"

#include <initializer_list>
#include <string>

#include "brick/OperationBuilders.h"
#include "plotter/ResidentLayout.h"
#include "plotter/SlopeTable.h"

namespace zevo {
namespace {

// The listings below are written in the brick's own notation, with the layout's names: an operand
// is a pair of source kind and value, a condition two operands around a comparison code.
using namespace op;
using namespace resident;
using Operations = std::vector<BrickOperation>;

Operations Concat(std::initializer_list<Operations> parts) {
  Operations joined;
  for (const Operations& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

ProgramBlock Task(std::int16_t number, const Operations& body) {
  return {DefinitionKind::Task, number, Concat({{BeginTask(number)}, body, {EndTask()}})};
}

ProgramBlock Subroutine(std::int16_t number, const Operations& body) {
  return {DefinitionKind::Subroutine, number,
          Concat({{BeginSubroutine(number)}, body, {EndSubroutine()}})};
}

// Task 0: sets up the counters and the power, starts the switch task and both homing tasks, waits
// until both switches are closed, clears the counters, then starts the guard and the drawing.
ProgramBlock StartUpTask() {
  return Task(kStartUpTask, {
                                SetSensorType(2, 4),
                                SetSensorType(0, 4),
                                SetPower("02", Constant(7)),
                                StartTask(kSwitchTask),
                                Wait(Constant(30)),
                                StartTask(kHomingMotor2Task),
                                StartTask(kHomingMotor0Task),
                                While(Variable(kBothHome) == Constant(0)),
                                EndWhile(),
                                PlaySystemSound(kHomingDoneSound),
                                ClearSensorValue(2),
                                ClearSensorValue(0),
                                StopTask(kSwitchTask),
                                StartTask(kTravelLimitTask),
                                StartTask(kDrawingTask),
                            });
}

// Task 4: both home switches share sensor 1; its raw reading tells which of them are closed.
ProgramBlock SwitchTask() {
  return Task(kSwitchTask, {
                               SetSensorType(1, 0),
                               SetVariable(kBothHome, Constant(0)),
                               SetVariable(kMotor2HomeFlag, Constant(0)),
                               SetVariable(kMotor0HomeFlag, Constant(0)),
                               Loop(Constant(0)),
                               SetVariable(kMotor2HomeFlag, Constant(0)),
                               SetVariable(kMotor0HomeFlag, Constant(0)),
                               While(Sensor(1) > Constant(990)),
                               EndWhile(),
                               Wait(Constant(10)),
                               If(Sensor(1) > Constant(860)),
                               SetVariable(kMotor2HomeFlag, Constant(0)),
                               SetVariable(kMotor0HomeFlag, Constant(1)),
                               Else(),
                               If(Sensor(1) > Constant(825)),
                               SetVariable(kMotor2HomeFlag, Constant(1)),
                               SetVariable(kMotor0HomeFlag, Constant(0)),
                               Else(),
                               SetVariable(kMotor2HomeFlag, Constant(1)),
                               SetVariable(kMotor0HomeFlag, Constant(1)),
                               EndIf(),
                               EndIf(),
                               SetVariable(kHomeFlagsProduct, Variable(kMotor2HomeFlag)),
                               MultiplyVariable(kHomeFlagsProduct, Variable(kMotor0HomeFlag)),
                               SetVariable(kBothHome, Variable(kHomeFlagsProduct)),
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
  return {StopTask(kPulsesMotor2Task), StopTask(kPulsesMotor0Task), MotorsOff("02"),
          PlaySystemSound(kSafetyStopSound), HaltAll()};
}

Operations Guard(Condition outOfRange) {
  return Concat({{If(outOfRange)}, SafetyStop(), {EndIf()}});
}

// Task 5: stops everything as soon as a rotation counter leaves its range.
ProgramBlock TravelLimitTask() {
  return Task(kTravelLimitTask, Concat({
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
      If(Variable(kHeading) < Constant(91)),
      SetForward("02"),
      If(Variable(kHeading) < Constant(46)),
      SetVariable(kFasterMotor, Constant(1)),
      SetVariable(kAngleOffAxis, Variable(kHeading)),
      Else(),
      SetVariable(kFasterMotor, Constant(2)),
      SetVariable(kAngleOffAxis, Constant(90)),
      SubtractFromVariable(kAngleOffAxis, Variable(kHeading)),
      EndIf(),
      Else(),
      If(Variable(kHeading) < Constant(181)),
      SetForward("2"),
      SetReverse("0"),
      If(Variable(kHeading) < Constant(136)),
      SetVariable(kFasterMotor, Constant(2)),
      SetVariable(kAngleOffAxis, Variable(kHeading)),
      SubtractFromVariable(kAngleOffAxis, Constant(90)),
      Else(),
      SetVariable(kFasterMotor, Constant(1)),
      SetVariable(kAngleOffAxis, Constant(180)),
      SubtractFromVariable(kAngleOffAxis, Variable(kHeading)),
      EndIf(),
      Else(),
      If(Variable(kHeading) < Constant(271)),
      SetReverse("02"),
      If(Variable(kHeading) < Constant(226)),
      SetVariable(kFasterMotor, Constant(1)),
      SetVariable(kAngleOffAxis, Variable(kHeading)),
      SubtractFromVariable(kAngleOffAxis, Constant(180)),
      Else(),
      SetVariable(kFasterMotor, Constant(2)),
      SetVariable(kAngleOffAxis, Constant(270)),
      SubtractFromVariable(kAngleOffAxis, Variable(kHeading)),
      EndIf(),
      Else(),
      SetReverse("2"),
      SetForward("0"),
      If(Variable(kHeading) < Constant(316)),
      SetVariable(kFasterMotor, Constant(2)),
      SetVariable(kAngleOffAxis, Variable(kHeading)),
      SubtractFromVariable(kAngleOffAxis, Constant(270)),
      Else(),
      SetVariable(kFasterMotor, Constant(1)),
      SetVariable(kAngleOffAxis, Constant(360)),
      SubtractFromVariable(kAngleOffAxis, Variable(kHeading)),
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
    lookup.push_back(If(Variable(kAngleOffAxis) == Constant(static_cast<std::int16_t>(k))));
    lookup.push_back(SetVariable(kMotor2Slope, Constant(row.variable22)));
    lookup.push_back(SetVariable(kMotor0Slope, Constant(row.variable23)));
  }
  lookup.insert(lookup.end(), kSlopeRows, EndIf());
  return lookup;
}

// Subroutine 0: a straight move of variable 0 units along the heading, ended when the distance
// travelled squared (variable 14) reaches the requested distance squared (variable 11).
ProgramBlock ForwardSubroutine() {
  return Subroutine(kForwardSubroutine,
                    Concat({
                        {
                            SetVariable(kUnitsOnSensor2, Constant(0)),
                            SetVariable(kUnitsOnSensor0, Constant(0)),
                            SetVariable(kTravelledSquared, Constant(0)),
                            SetVariable(kSensor2AtStart, Sensor(2)),
                            SetVariable(kSensor0AtStart, Sensor(0)),
                            SetVariable(kRequestedSquared, Variable(kArgument)),
                            MultiplyVariable(kRequestedSquared, Variable(kArgument)),
                        },
                        QuadrantSelection(),
                        SlopeLookup(),
                        {
                            If(Variable(kFasterMotor) == Constant(2)),
                            SetVariable(kSlopeExchange, Variable(kMotor2Slope)),
                            SetVariable(kMotor2Slope, Variable(kMotor0Slope)),
                            SetVariable(kMotor0Slope, Variable(kSlopeExchange)),
                            EndIf(),
                            StartTask(kDistanceTask),
                            Wait(Constant(30)),
                            StartTask(kPulsesMotor2Task),
                            StartTask(kPulsesMotor0Task),
                            While(Variable(kTravelledSquared) < Variable(kRequestedSquared)),
                            EndWhile(),
                            StopTask(kPulsesMotor2Task),
                            StopTask(kPulsesMotor0Task),
                            StopTask(kDistanceTask),
                            MotorsOff("02"),
                        },
                    }));
}

// Task 6: the distance travelled squared since the start of the move, in units of variable 2
// counts; variable 14 takes the complete sum in the last operation of each pass.
ProgramBlock DistanceTask() {
  return Task(kDistanceTask, {
                                 Loop(Constant(0)),
                                 SetVariable(kDistanceStep2, Sensor(2)),
                                 SubtractFromVariable(kDistanceStep2, Variable(kSensor2AtStart)),
                                 SetVariable(kUnitsOnSensor2, Variable(kDistanceStep2)),
                                 DivideVariable(kUnitsOnSensor2, Variable(kCountsPerUnit)),
                                 SetVariable(kDistanceStep0, Sensor(0)),
                                 SubtractFromVariable(kDistanceStep0, Variable(kSensor0AtStart)),
                                 SetVariable(kUnitsOnSensor0, Variable(kDistanceStep0)),
                                 DivideVariable(kUnitsOnSensor0, Variable(kCountsPerUnit)),
                                 SetVariable(kDistanceStep2, Variable(kUnitsOnSensor2)),
                                 MultiplyVariable(kDistanceStep2, Variable(kUnitsOnSensor2)),
                                 SetVariable(kDistanceStep0, Variable(kUnitsOnSensor0)),
                                 MultiplyVariable(kDistanceStep0, Variable(kUnitsOnSensor0)),
                                 AddToVariable(kDistanceStep2, Variable(kDistanceStep0)),
                                 SetVariable(kTravelledSquared, Variable(kDistanceStep2)),
                                 EndLoop(),
                             });
}

// Tasks 7 and 8: switch one axis motor on for onCount passes and off for offCount passes; on an
// axis heading it runs only when it is the faster motor, at 45 degrees it runs all the time.
ProgramBlock PulseTask(std::int16_t number, const char* motor, std::int16_t fasterMotor,
                       std::int16_t onCount, std::int16_t offCount) {
  return Task(number, {
                          Loop(Constant(0)),
                          If(Variable(kAngleOffAxis) == Constant(0)),
                          If(Variable(kFasterMotor) == Constant(fasterMotor)),
                          MotorsOn(motor),
                          EndIf(),
                          Else(),
                          If(Variable(kAngleOffAxis) == Constant(45)),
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
                                While(Variable(kArgument) > Constant(180)),
                                SubtractFromVariable(kArgument, Constant(360)),
                                EndWhile(),
                                While(Variable(kArgument) < Constant(-180)),
                                AddToVariable(kArgument, Constant(360)),
                                EndWhile(),
                                applyToHeading,
                                While(Variable(kHeading) > Constant(360)),
                                SubtractFromVariable(kHeading, Constant(360)),
                                EndWhile(),
                                While(Variable(kHeading) < Constant(0)),
                                AddToVariable(kHeading, Constant(360)),
                                EndWhile(),
                            });
}

// Subroutine 4: the heading set to variable 0 brought into 0 to 360.
ProgramBlock DirectionSubroutine() {
  return Subroutine(kDirectionSubroutine, {
                                              While(Variable(kArgument) > Constant(360)),
                                              SubtractFromVariable(kArgument, Constant(360)),
                                              EndWhile(),
                                              While(Variable(kArgument) < Constant(0)),
                                              AddToVariable(kArgument, Constant(360)),
                                              EndWhile(),
                                              SetVariable(kHeading, Variable(kArgument)),
                                          });
}

// Subroutine 3: 0 lifts the pen (motor 1 in reverse), 1 lowers it; other values do nothing.
ProgramBlock PenSubroutine() {
  return Subroutine(kPenSubroutine, {
                                        If(Variable(kArgument) == Constant(0)),
                                        SetReverse("1"),
                                        MotorsOn("1"),
                                        Wait(Constant(210)),
                                        MotorsOff("1"),
                                        EndIf(),
                                        If(Variable(kArgument) == Constant(1)),
                                        SetForward("1"),
                                        MotorsOn("1"),
                                        Wait(Constant(200)),
                                        MotorsOff("1"),
                                        EndIf(),
                                    });
}

// Task 1 as installed: DIRECTION 30, FORWARD 10, exactly as "Download" would send them.
ProgramBlock DefaultDrawingTask() {
  return Task(kDrawingTask, {
                                SetVariable(kArgument, Constant(30)),
                                CallSubroutine(kDirectionSubroutine),
                                SetVariable(kArgument, Constant(10)),
                                CallSubroutine(kForwardSubroutine),
                            });
}

std::vector<ProgramBlock> BuildPlotterProgram() {
  return {
      StartUpTask(),
      SwitchTask(),
      HomingTask(kHomingMotor2Task, "2", kMotor2HomeFlag),
      HomingTask(kHomingMotor0Task, "0", kMotor0HomeFlag),
      TravelLimitTask(),
      ForwardSubroutine(),
      DistanceTask(),
      PulseTask(kPulsesMotor2Task, "2", 2, kMotor2Slope, kMotor0Slope),
      PulseTask(kPulsesMotor0Task, "0", 1, kMotor0Slope, kMotor2Slope),
      TurnSubroutine(kLeftSubroutine, SubtractFromVariable(kHeading, Variable(kArgument))),
      TurnSubroutine(kRightSubroutine, AddToVariable(kHeading, Variable(kArgument))),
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
  static const std::vector<BrickOperation> kSettings{SetVariable(kCountsPerUnit, Constant(14)),
                                                     SetVariable(kHeading, Constant(0))};
  return kSettings;
}

}  // namespace zevo
