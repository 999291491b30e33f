// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows as the program wires them: the main window, the help window, the slot
// dialog and the virtual brick's window, each attached to the ones it opens.
#pragma once

#include <memory>

#include "app/FileDialog.h"
#include "app/FormBrick.h"
#include "app/FormHelp.h"
#include "app/FormSlot.h"
#include "app/FormZevo.h"
#include "app/MessageBoxes.h"
#include "app/Settings.h"

namespace zevo {

struct ProgramWindows {
  // Dialogs left out are the main window's own Qt file dialogs.
  explicit ProgramWindows(MessageBoxes& messageBoxes,
                          std::unique_ptr<FileDialog> openDialog = nullptr,
                          std::unique_ptr<FileDialog> saveDialog = nullptr);

  TFormZevo FormZevo;
  TFormHelp FormHelp;
  TFormSlot FormSlot;
  TFormBrick FormBrick;
};

// What the last run left in the settings: the main window's place (once it is shown), the brick
// window's size, place and controls.
void RestoreWindows(const Settings& settings, ProgramWindows& windows);
void RememberWindows(Settings& settings, const ProgramWindows& windows);

}  // namespace zevo
