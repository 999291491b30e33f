// SPDX-License-Identifier: GPL-3.0-or-later
// The windows created in the program's order: the main window first, then those it opens.
#include "app/ProgramWindows.h"

#include "app/WindowMemory.h"

namespace zevo {

ProgramWindows::ProgramWindows(MessageBoxes& messageBoxes, std::unique_ptr<FileDialog> openDialog,
                               std::unique_ptr<FileDialog> saveDialog)
    : FormZevo(messageBoxes, std::move(openDialog), std::move(saveDialog)),
      FormHelp(messageBoxes),
      FormSlot(&FormZevo),
      FormBrick(FormZevo.Brick1Station(), FormZevo.Bench(), messageBoxes) {
  FormZevo.AttachWindows(FormHelp, FormSlot);
  FormBrick.AttachTo(*FormZevo.Brick1);
  FormBrick.NamePicturesAfter(*FormZevo.SaveDialog1);
}

void RestoreWindows(const Settings& settings, ProgramWindows& windows) {
  RestoreControls(settings, windows.FormBrick);
  RestorePlace(settings, windows.FormZevo);
  if (settings.WindowPlace(windows.FormBrick.objectName())) {
    RestorePlace(settings, windows.FormBrick);
    windows.FormBrick.KeepPlace();
  }
}

void RememberWindows(Settings& settings, const ProgramWindows& windows) {
  RememberPlace(settings, windows.FormZevo);
  RememberControls(settings, windows.FormBrick);
  // A brick window never opened has no place of its own yet.
  if (windows.FormBrick.Placed()) RememberPlace(settings, windows.FormBrick);
}

}  // namespace zevo
