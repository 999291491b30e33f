// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the 34 operations, and the look-up of one by its DispID.
#include "brick/OperationTable.h"

namespace zevo {
namespace {

// Short names keep each row of the table on one line.
constexpr ArgumentKind N = ArgumentKind::Integer;
constexpr ArgumentKind M = ArgumentKind::MotorList;
constexpr ResultKind kBool = ResultKind::Boolean;
constexpr ResultKind kInt = ResultKind::Integer;
constexpr Placement kIn = Placement::Inside;
constexpr Placement kNow = Placement::Immediate;
constexpr Placement kEither = Placement::InsideOrImmediate;

// Columns are name, DispID, argument kinds, argument count, result and placement. The kinds array
// has five slots, and those a row leaves out become zero, which is ArgumentKind::Integer; only the
// count tells them from real arguments. SetPower lists {M, N, N} with count 3, so its last two
// slots mean nothing. A row too many does not compile, but a missing one would leave an empty row
// with DispID 0, so the size must change together with the rows, here and in the header.
constexpr std::array<OperationInfo, 34> kOperations{{
    {"EndTask", DispId::EndTask, {}, 0, kInt, kIn},
    {"StartTask", DispId::StartTask, {N}, 1, kBool, kIn},
    {"StopTask", DispId::StopTask, {N}, 1, kBool, kIn},
    {"HaltAll", DispId::HaltAll, {}, 0, kBool, kIn},
    {"MotorsOn", DispId::MotorsOn, {M}, 1, kBool, kIn},
    {"MotorsOff", DispId::MotorsOff, {M}, 1, kBool, kIn},
    {"SetForward", DispId::SetForward, {M}, 1, kBool, kIn},
    {"SetReverse", DispId::SetReverse, {M}, 1, kBool, kIn},
    {"SetPower", DispId::SetPower, {M, N, N}, 3, kBool, kIn},
    {"OpenLink", DispId::OpenLink, {}, 0, kBool, kNow},
    {"PlaySystemSound", DispId::PlaySystemSound, {N}, 1, kBool, kEither},
    {"SetVariable", DispId::SetVariable, {N, N, N}, 3, kBool, kEither},
    {"AddToVariable", DispId::AddToVariable, {N, N, N}, 3, kBool, kIn},
    {"SubtractFromVariable", DispId::SubtractFromVariable, {N, N, N}, 3, kBool, kIn},
    {"DivideVariable", DispId::DivideVariable, {N, N, N}, 3, kBool, kIn},
    {"MultiplyVariable", DispId::MultiplyVariable, {N, N, N}, 3, kBool, kIn},
    {"LinkConfirm", DispId::LinkConfirm, {}, 0, kBool, kNow},
    {"BeginTask", DispId::BeginTask, {N}, 1, kBool, kNow},
    {"BeginSubroutine", DispId::BeginSubroutine, {N}, 1, kBool, kNow},
    {"EndSubroutine", DispId::EndSubroutine, {}, 0, kInt, kIn},
    {"SetSensorType", DispId::SetSensorType, {N, N}, 2, kBool, kIn},
    {"ClearSensorValue", DispId::ClearSensorValue, {N}, 1, kBool, kIn},
    {"SelectProgram", DispId::SelectProgram, {N}, 1, kBool, kNow},
    {"Else", DispId::Else, {}, 0, kBool, kIn},
    {"EndIf", DispId::EndIf, {}, 0, kBool, kIn},
    {"EndLoop", DispId::EndLoop, {}, 0, kBool, kIn},
    {"EndWhile", DispId::EndWhile, {}, 0, kBool, kIn},
    {"If", DispId::If, {N, N, N, N, N}, 5, kBool, kIn},
    {"While", DispId::While, {N, N, N, N, N}, 5, kBool, kIn},
    {"Wait", DispId::Wait, {N, N}, 2, kBool, kIn},
    {"Loop", DispId::Loop, {N, N}, 2, kBool, kIn},
    {"CallSubroutine", DispId::CallSubroutine, {N}, 1, kBool, kIn},
    {"BrickAlive", DispId::BrickAlive, {}, 0, kBool, kNow},
    {"LinkQuery", DispId::LinkQuery, {}, 0, kBool, kNow},
}};

}  // namespace

// The reference is to a constant with static lifetime, so callers may keep it.
const std::array<OperationInfo, 34>& Operations() {
  return kOperations;
}

// Takes a plain int so that a caller can ask about any number: 24 finds PlaySystemSound, while 23
// finds nothing. The scan does not rely on the rows being in order. The row is returned as a copy,
// whose name still points to a string literal and so stays valid.
std::optional<OperationInfo> FindOperation(int dispId) {
  for (const OperationInfo& operation : kOperations) {
    if (static_cast<int>(operation.dispId) == dispId) return operation;
  }
  return std::nullopt;
}

}  // namespace zevo
