// SPDX-License-Identifier: GPL-3.0-or-later
// The windows created in the program's order: the main window first, then those it opens.
#include "app/ProgramWindows.h"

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

}  // namespace zevo
