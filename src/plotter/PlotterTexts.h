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

}  // namespace zevo::plotter_texts
