// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the virtual brick's window and of Brick1's state, written once; the texts of the
// brick's state rows are the session's, the roles of the resident program's tasks, subroutines
// and variables are in its layout.
#pragma once

#include <array>

#include "workbench/BrickStateTexts.h"

namespace zevo::brick_texts {

inline constexpr char kCaption[] = "ZEVO - virtual brick";
inline constexpr char kRunButton[] = "Run";
inline constexpr char kStopButton[] = "Stop";
inline constexpr char kResetButton[] = "Reset";
inline constexpr char kExportButton[] = "Export...";
inline constexpr char kShowPreview[] = "Show the preview's path";
inline constexpr char kSpeedLabel[] = "Speed:";
inline constexpr std::array<const char*, 4> kSpeeds{"real time", "x10", "x100",
                                                    "as fast as possible"};
// %1 simulated seconds.
inline constexpr char kSimulatedTime[] = "Simulated time: %1 s";
// %1 seconds left of the estimate.
inline constexpr char kRemaining[] = "about %1 s left";
inline constexpr char kExportCaption[] = "Export the paper";
inline constexpr char kCannotExport[] = "Cannot create file ";

// The paper's legend.
inline constexpr char kLegend[] =
    "navy: drawn by the plotter   light grey: pen-up travel   pale blue: the preview's path of the "
    "last Test   orange: carriage (pen dot filled when down)";
// %1 sensor number, %2 east, %3 north in millimetres.
inline constexpr char kLeavesTravelArea[] =
    "The preview's path leaves the travel area at %2 mm east, %3 mm north: the brick would halt "
    "there (sensor %1's guard).";
inline constexpr char kWithinTravelArea[] = "The preview's path stays within the travel area.";
// %1 strokes kept of the path.
inline constexpr char kKeptWithinTravelArea[] =
    "The preview's first %1 distinct strokes stay within the travel area; the rest was not "
    "checked.";
inline constexpr char kNoPreview[] = "No preview yet: press \"Test\" in the main window.";

// Brick1's tooltip for the brick's state.
inline constexpr char kIdleTip[] = "Virtual brick: idle. Click to watch it.";
inline constexpr char kRunningTip[] = "Virtual brick: running. Click to watch it.";
inline constexpr char kHaltedTip[] = "Virtual brick: halted. Click to see why.";

}  // namespace zevo::brick_texts
