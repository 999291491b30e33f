// SPDX-License-Identifier: GPL-3.0-or-later
// The warnings where the plotter will do otherwise than the preview drew, written once.
#pragma once

#include "host/TableText.h"

namespace zevo::plotter_texts {

// %1 the program line, %2 FORWARD's argument, %3 the millimetres the plotter moves instead.
inline constexpr TableText kForwardDoesNotMove =
    ZEVO_TEXT("PlotterTexts",
              "Line %1: the plotter will not move at all for FORWARD %2: its program squares the "
              "distance in 16 bits, which hold no more than 181 squared.");
inline constexpr TableText kForwardMovesOtherwise =
    ZEVO_TEXT("PlotterTexts",
              "Line %1: the plotter will move about %3 mm for FORWARD %2: its program squares the "
              "distance in 16 bits, which hold no more than 181 squared.");
inline constexpr TableText kForwardBackwards =
    ZEVO_TEXT("PlotterTexts",
              "Line %1: FORWARD %2 draws backwards in the preview, but the plotter moves "
              "forwards.");
// %1 the program line.
inline constexpr TableText kRepeatWithoutEnd =
    ZEVO_TEXT("PlotterTexts",
              "Line %1: REPEAT 0 repeats 500 times in the preview, but without end on the brick.");

// Why a Download is refused. %1 the program slot as the user sees it.
inline constexpr TableText kProgramMissing =
    ZEVO_TEXT("PlotterTexts",
              "Download refused: program slot %1 of the brick does not hold the plotter program, "
              "which the drawing calls. Install > PLOTTER-program sends it; then press "
              "\"Download\" again.");
// %1 the program slot as the user sees it, %2 the parts not held (kPartMissing or kPartOther, a
// list of them by kPartList).
inline constexpr TableText kProgramIncomplete =
    ZEVO_TEXT("PlotterTexts",
              "Download refused: program slot %1 of the brick does not hold the whole plotter "
              "program, which the drawing calls: %2. Install > PLOTTER-program sends what is "
              "missing; then press \"Download\" again.");
// %1 the part (kTaskName, kSubroutineName).
inline constexpr TableText kPartMissing = ZEVO_TEXT("PlotterTexts", "%1 is missing");
inline constexpr TableText kPartOther =
    ZEVO_TEXT("PlotterTexts", "%1 is another program's, or one from an older version of ZEVO");
// %1 the parts before, %2 the last one.
inline constexpr TableText kPartList = ZEVO_TEXT("PlotterTexts", "%1; %2");
// %1 its number, %2 its role in the plotter program.
inline constexpr TableText kTaskName = ZEVO_TEXT("PlotterTexts", "task %1 (%2)");
inline constexpr TableText kSubroutineName = ZEVO_TEXT("PlotterTexts", "subroutine %1 (%2)");

}  // namespace zevo::plotter_texts
