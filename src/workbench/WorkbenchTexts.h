// SPDX-License-Identifier: GPL-3.0-or-later
// The texts that the workbench's actions show in message boxes and notices.
#pragma once

#include "host/TableText.h"

namespace zevo {

// A "Download" whose preview was stopped (Test, Esc, New, Open, closing) before it had ended.
inline constexpr TableText kDownloadNotSent =
    ZEVO_TEXT("WorkbenchTexts",
              "Download stopped: the preview was stopped before it had ended, so nothing was sent "
              "to the brick. Press \"Download\" again and let the preview end to send the "
              "program.");

// Where the plotter will be farther than 1 mm from the preview: %1 and %2 are millimetres with
// one decimal.
inline constexpr TableText kPlotterEndsAway = ZEVO_TEXT(
    "WorkbenchTexts", "The plotter will end this drawing %1 mm from where the preview ends it");
inline constexpr TableText kPlotterStraysAndEndsAway =
    ZEVO_TEXT("WorkbenchTexts",
              "The plotter will come up to %1 mm away from the preview's path and end this "
              "drawing %2 mm from where the preview ends it");
inline constexpr TableText kPlotterStraysOnTheWay =
    ZEVO_TEXT("WorkbenchTexts",
              "The plotter will come up to %1 mm away from the preview's path, yet end this "
              "drawing within 1 mm of where the preview ends it");
// The notice: %1 one of the three above, %2 whole degrees.
inline constexpr TableText kForecastNotice = ZEVO_TEXT("WorkbenchTexts", "%1.");
inline constexpr TableText kForecastNoticeLeansToDiagonal = ZEVO_TEXT(
    "WorkbenchTexts", "%1; its slanted lines lean up to %2 degrees towards the diagonal.");
inline constexpr TableText kForecastNoticeLeansToAxes =
    ZEVO_TEXT("WorkbenchTexts", "%1; its slanted lines lean up to %2 degrees towards the axes.");

}  // namespace zevo
