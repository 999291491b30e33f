// SPDX-License-Identifier: GPL-3.0-or-later
// Every text that ZEVO's windows show, written once: captions, menu items, buttons and messages.
#pragma once

#include <array>

namespace zevo::texts {

// Main window.
inline constexpr char kMainCaption[] = "ZEVO";
inline constexpr char kCaptionBeforeFileName[] = "ZEVO ";
inline constexpr char kTestButton[] = "Test";
inline constexpr char kDownloadButton[] = "Download";
// The bar over a long preview; %p is the part drawn in percent.
inline constexpr char kPreviewProgress[] = "Drawing the preview: %p % (Test or Esc stops it)";
// The same bar while a "Download" waits for its preview.
inline constexpr char kDownloadWaitsProgress[] =
    "Preview: %p %, then Download sends (Test or Esc stops both)";

// Main menu; "&" marks the access letter.
inline constexpr char kFileMenu[] = "&File";
inline constexpr char kNewItem[] = "&New";
inline constexpr char kOpenItem[] = "&Open";
inline constexpr char kSaveItem[] = "&Save";
inline constexpr char kSaveAsItem[] = "Save &as";
inline constexpr char kInstallMenu[] = "&Install";
inline constexpr char kSlotItem[] = "&Slot";
inline constexpr char kPlotterProgramItem[] = "PLO&TTER-program";
inline constexpr char kHelpItem[] = "&Help";

// Documents and their dialogs.
inline constexpr char kDocumentFilter[] = "*.ZVO (ZEVO-Files)";
inline constexpr char kDefaultExtension[] = "ZVO";
inline constexpr char kConfirmCaption[] = "Confirm";
inline constexpr char kSavePrompt[] = "Do you want to save?";
inline constexpr char kYesButton[] = "&Yes";
inline constexpr char kNoButton[] = "&No";
inline constexpr char kCannotOpenFile[] = "Cannot open file ";
inline constexpr char kCannotCreateFile[] = "Cannot create file ";
inline constexpr char kTextExceedsMemoCapacity[] = "Text exceeds memo capacity";
// %1 file name, %2 the character, %3 its code point in hex, %4 line, %5 column.
inline constexpr char kUnstorableCharacter[] =
    "Cannot save file %1: the character \"%2\" (U+%3) in line %4, column %5 cannot be stored in "
    "a ZEVO file. Nothing was written; replace the character and save again.";

// The drawing's context menu.
inline constexpr char kSavePictureItem[] = "Save the picture...";
inline constexpr char kSavePictureCaption[] = "Save the picture";
inline constexpr char kPrintPictureItem[] = "Print...";
inline constexpr char kCopyPictureItem[] = "Copy";
inline constexpr char kFitItem[] = "Fit";
inline constexpr char kZoom100Item[] = "100 %";
inline constexpr char kZoom200Item[] = "200 %";
inline constexpr char kReplayMenu[] = "Replay slowly";
// The replay's speeds, in the steps (commands run) a second that kReplaySpeeds gives.
inline constexpr std::array<const char*, 4> kReplaySpeedItems{
    "1 step a second", "5 steps a second", "25 steps a second", "100 steps a second"};
inline constexpr std::array<int, 4> kReplaySpeeds{1, 5, 25, 100};
inline constexpr char kStopReplayItem[] = "Stop the replay (Esc)";
inline constexpr char kCannotPrint[] = "The printer cannot print the picture.";

// The pictures' save dialogs: PNG first, then SVG.
inline constexpr char kPictureFilter[] = "PNG picture (*.png);;SVG drawing (*.svg)";
inline constexpr char kCannotEncodePicture[] = "the drawing cannot be encoded";
// %1 the file's full name.
inline constexpr char kReplacePrompt[] = "%1 already exists.\nDo you want to replace it?";
// The name proposed for the picture of a program not yet saved.
inline constexpr char kUntitledPicture[] = "drawing";

// Message boxes.
inline constexpr char kErrorCaption[] = "Error";
inline constexpr char kDefaultErrorCaption[] = "ZEVO";
inline constexpr char kOkButton[] = "OK";

// Help window.
inline constexpr char kHelpCaption[] = "ZEVO-Hilfe";
inline constexpr char kHelpFileName[] = "HELP1.txt";

// Slot dialog.
inline constexpr char kSlotCaption[] = "Brick";
inline constexpr char kSlotGroup[] = "Programm-slot";
inline constexpr char kSlotItemPrefix[] = "Slot ";
inline constexpr char kCancelButton[] = "Cancel";

}  // namespace zevo::texts
