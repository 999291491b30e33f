// SPDX-License-Identifier: GPL-3.0-or-later
// Every text that ZEVO's windows show, written once: captions, menu items, buttons and messages.
#pragma once

#include <array>

#include "host/TableText.h"

namespace zevo::texts {

// Main window.
inline constexpr TableText kMainCaption = ZEVO_TEXT("AppTexts", "ZEVO");
// %1 the document's file name.
inline constexpr TableText kCaptionWithFileName = ZEVO_TEXT("AppTexts", "ZEVO %1");
// "&" marks the access letter (Alt+T, Alt+D).
inline constexpr TableText kTestButton = ZEVO_TEXT("AppTexts", "&Test");
inline constexpr TableText kDownloadButton = ZEVO_TEXT("AppTexts", "&Download");
// The bar over a long preview; %p is the part drawn in percent.
inline constexpr TableText kPreviewProgress =
    ZEVO_TEXT("AppTexts", "Drawing the preview: %p % (Test or Esc stops it)");
// The same bar while a "Download" waits for its preview.
inline constexpr TableText kDownloadWaitsProgress =
    ZEVO_TEXT("AppTexts", "Preview: %p %, then Download sends (Test or Esc stops both)");

// What a screen reader names the main window's controls by, and the error mark that the last Test
// left in the program's gutter: %1 the line (from 1), %2 the error box's text.
inline constexpr TableText kProgramName = ZEVO_TEXT("AppTexts", "Program");
inline constexpr TableText kGutterName = ZEVO_TEXT("AppTexts", "Line numbers");
inline constexpr TableText kErrorMarkDescription = ZEVO_TEXT("AppTexts", "Line %1: %2");
inline constexpr TableText kDrawingName = ZEVO_TEXT("AppTexts", "Drawing");
inline constexpr TableText kBrickName = ZEVO_TEXT("AppTexts", "Brick");
inline constexpr TableText kPreviewProgressName = ZEVO_TEXT("AppTexts", "Preview progress");

// The line that tells of a transfer that reached the brick: %1 the slot as the user sees it, %2
// the port, %3 the seconds it took.
inline constexpr TableText kSentLine =
    ZEVO_TEXT("AppTexts", "Sent to slot %1 of the brick on port %2 (%3 s)");

// Main menu; "&" marks the access letter.
inline constexpr TableText kFileMenu = ZEVO_TEXT("AppTexts", "&File");
inline constexpr TableText kNewItem = ZEVO_TEXT("AppTexts", "&New");
inline constexpr TableText kOpenItem = ZEVO_TEXT("AppTexts", "&Open");
inline constexpr TableText kSaveItem = ZEVO_TEXT("AppTexts", "&Save");
inline constexpr TableText kSaveAsItem = ZEVO_TEXT("AppTexts", "Save &as");
inline constexpr TableText kInstallMenu = ZEVO_TEXT("AppTexts", "&Install");
inline constexpr TableText kSlotItem = ZEVO_TEXT("AppTexts", "&Slot");
inline constexpr TableText kPlotterProgramItem = ZEVO_TEXT("AppTexts", "PLO&TTER-program");
inline constexpr TableText kHelpItem = ZEVO_TEXT("AppTexts", "&Help");

// Documents and their dialogs.
inline constexpr TableText kDocumentFilter = ZEVO_TEXT("AppTexts", "*.ZVO (ZEVO-Files)");
inline constexpr char kDefaultExtension[] = "ZVO";
inline constexpr TableText kConfirmCaption = ZEVO_TEXT("AppTexts", "Confirm");
inline constexpr TableText kSavePrompt = ZEVO_TEXT("AppTexts", "Do you want to save?");
inline constexpr TableText kYesButton = ZEVO_TEXT("AppTexts", "&Yes");
inline constexpr TableText kNoButton = ZEVO_TEXT("AppTexts", "&No");
// %1 the file name.
inline constexpr TableText kCannotOpenFile = ZEVO_TEXT("AppTexts", "Cannot open file %1");
inline constexpr TableText kCannotCreateFile = ZEVO_TEXT("AppTexts", "Cannot create file %1");
// %1 the file name, %2 why the system refused it.
inline constexpr TableText kCannotCreateFileBecause =
    ZEVO_TEXT("AppTexts", "Cannot create file %1: %2");
inline constexpr TableText kTextExceedsMemoCapacity =
    ZEVO_TEXT("AppTexts", "Text exceeds memo capacity");
// %1 file name, %2 the character, %3 its code point in hex, %4 line, %5 column.
inline constexpr TableText kUnstorableCharacter = ZEVO_TEXT(
    "AppTexts",
    "Cannot save file %1: the character \"%2\" (U+%3) in line %4, column %5 cannot be stored in "
    "a ZEVO file. Nothing was written; replace the character and save again.");

// The drawing's context menu.
inline constexpr TableText kSavePictureItem = ZEVO_TEXT("AppTexts", "Save the picture...");
inline constexpr TableText kSavePictureCaption = ZEVO_TEXT("AppTexts", "Save the picture");
inline constexpr TableText kPrintPictureItem = ZEVO_TEXT("AppTexts", "Print...");
inline constexpr TableText kCopyPictureItem = ZEVO_TEXT("AppTexts", "Copy");
inline constexpr TableText kFitItem = ZEVO_TEXT("AppTexts", "Fit");
inline constexpr TableText kZoom100Item = ZEVO_TEXT("AppTexts", "100 %");
inline constexpr TableText kZoom200Item = ZEVO_TEXT("AppTexts", "200 %");
inline constexpr TableText kReplayMenu = ZEVO_TEXT("AppTexts", "Replay slowly");
// The replay's speeds, in the steps (commands run) a second that kReplaySpeeds gives.
inline constexpr std::array<TableText, 4> kReplaySpeedItems{
    ZEVO_TEXT("AppTexts", "1 step a second"), ZEVO_TEXT("AppTexts", "5 steps a second"),
    ZEVO_TEXT("AppTexts", "25 steps a second"), ZEVO_TEXT("AppTexts", "100 steps a second")};
inline constexpr std::array<int, 4> kReplaySpeeds{1, 5, 25, 100};
inline constexpr TableText kStopReplayItem = ZEVO_TEXT("AppTexts", "Stop the replay (Esc)");
// While paused, the arrow keys take one step forward or back.
inline constexpr TableText kPauseReplayItem = ZEVO_TEXT("AppTexts", "Pause the replay (Space)");
inline constexpr TableText kResumeReplayItem = ZEVO_TEXT("AppTexts", "Resume the replay (Space)");
inline constexpr TableText kCannotPrint =
    ZEVO_TEXT("AppTexts", "The printer cannot print the picture.");

// The pictures' save dialogs: PNG first, then SVG.
inline constexpr TableText kPictureFilter =
    ZEVO_TEXT("AppTexts", "PNG picture (*.png);;SVG drawing (*.svg)");
inline constexpr TableText kCannotEncodePicture =
    ZEVO_TEXT("AppTexts", "the drawing cannot be encoded");
// %1 the file's full name.
inline constexpr TableText kReplacePrompt =
    ZEVO_TEXT("AppTexts", "%1 already exists.\nDo you want to replace it?");
// The name proposed for the picture of a program not yet saved.
inline constexpr TableText kUntitledPicture = ZEVO_TEXT("AppTexts", "drawing");

// Message boxes.
inline constexpr TableText kErrorCaption = ZEVO_TEXT("AppTexts", "Error");
inline constexpr TableText kDefaultErrorCaption = ZEVO_TEXT("AppTexts", "ZEVO");
inline constexpr TableText kOkButton = ZEVO_TEXT("AppTexts", "OK");

// Help window.
// %1 the version: the caption carries it and the licence, as the help is where a user looks for
// them.
inline constexpr TableText kHelpCaption =
    ZEVO_TEXT("AppTexts", "ZEVO-Hilfe %1, free software under the GNU GPL, version 3 or later");
inline constexpr char kHelpFileName[] = "HELP1.txt";
inline constexpr TableText kHelpTextName = ZEVO_TEXT("AppTexts", "Help text");

// Slot dialog.
inline constexpr TableText kSlotCaption = ZEVO_TEXT("AppTexts", "Brick");
inline constexpr TableText kSlotGroup = ZEVO_TEXT("AppTexts", "Programm-slot");
// %1 the slot as the user counts it, 1 to 5.
inline constexpr TableText kSlotChoice = ZEVO_TEXT("AppTexts", "Slot %1");
inline constexpr TableText kCancelButton = ZEVO_TEXT("AppTexts", "Cancel");

}  // namespace zevo::texts
