// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the virtual brick's window and of Brick1's state, written once; the texts of the
// brick's state rows are the session's, the roles of the resident program's tasks, subroutines
// and variables are in its layout.
#pragma once

#include <array>

#include "host/TableText.h"

#include "workbench/BrickStateTexts.h"

namespace zevo::brick_texts {

inline constexpr TableText kCaption = ZEVO_TEXT("BrickTexts", "ZEVO - virtual brick");
// "&" marks the access letter, one of its own for every control the window always shows.
inline constexpr TableText kRunButton = ZEVO_TEXT("BrickTexts", "&Run");
inline constexpr TableText kStopButton = ZEVO_TEXT("BrickTexts", "&Stop");
inline constexpr TableText kResetButton = ZEVO_TEXT("BrickTexts", "R&eset");
inline constexpr TableText kExportButton = ZEVO_TEXT("BrickTexts", "E&xport...");
inline constexpr TableText kShowPreview = ZEVO_TEXT("BrickTexts", "Show the &preview's path");
inline constexpr TableText kSpeedLabel = ZEVO_TEXT("BrickTexts", "Spee&d:");
inline constexpr std::array<TableText, 4> kSpeeds{
    ZEVO_TEXT("BrickTexts", "real time"), ZEVO_TEXT("BrickTexts", "x10"),
    ZEVO_TEXT("BrickTexts", "x100"), ZEVO_TEXT("BrickTexts", "as fast as possible")};
// %1 simulated seconds.
inline constexpr TableText kSimulatedTime = ZEVO_TEXT("BrickTexts", "Simulated time: %1 s");
// %1 seconds left of the estimate.
inline constexpr TableText kRemaining = ZEVO_TEXT("BrickTexts", "about %1 s left");
inline constexpr TableText kExportCaption = ZEVO_TEXT("BrickTexts", "Export the paper");

// What a screen reader names the window's controls by; the state rows are read by their columns.
inline constexpr TableText kSpeedName = ZEVO_TEXT("BrickTexts", "Speed");
inline constexpr TableText kPaperName = ZEVO_TEXT("BrickTexts", "Paper");
inline constexpr TableText kDrawingProgressName = ZEVO_TEXT("BrickTexts", "Drawing progress");
inline constexpr TableText kStateName = ZEVO_TEXT("BrickTexts", "Brick state");
inline constexpr std::array<TableText, 3> kStateColumns{ZEVO_TEXT("BrickTexts", "Name"),
                                                        ZEVO_TEXT("BrickTexts", "Value"),
                                                        ZEVO_TEXT("BrickTexts", "Role")};

// The paper's legend.
inline constexpr TableText kLegend = ZEVO_TEXT(
    "BrickTexts",
    "navy: drawn by the plotter   light grey: pen-up travel   pale blue: the preview's path of the "
    "last Test   orange: carriage (pen dot filled when down)");
// %1 sensor number, %2 east, %3 north in millimetres.
inline constexpr TableText kLeavesTravelArea = ZEVO_TEXT(
    "BrickTexts",
    "The preview's path leaves the travel area at %2 mm east, %3 mm north: the brick would halt "
    "there (sensor %1's guard).");
inline constexpr TableText kWithinTravelArea =
    ZEVO_TEXT("BrickTexts", "The preview's path stays within the travel area.");
// %1 strokes kept of the path.
inline constexpr TableText kKeptWithinTravelArea = ZEVO_TEXT(
    "BrickTexts",
    "The preview's first %1 distinct strokes stay within the travel area; the rest was not "
    "checked.");
inline constexpr TableText kNoPreview =
    ZEVO_TEXT("BrickTexts", "No preview yet: press \"Test\" in the main window.");

// Brick1's tooltip for the brick's state.
inline constexpr TableText kIdleTip =
    ZEVO_TEXT("BrickTexts", "Virtual brick: idle. Click to watch it.");
inline constexpr TableText kRunningTip =
    ZEVO_TEXT("BrickTexts", "Virtual brick: running. Click to watch it.");
inline constexpr TableText kHaltedTip =
    ZEVO_TEXT("BrickTexts", "Virtual brick: halted. Click to see why.");

}  // namespace zevo::brick_texts
