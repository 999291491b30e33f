// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows wired as the program wires them, their dialogs answering from a script.
#pragma once

#include <memory>

#include "ScriptedDialogs.h"
#include "app/ProgramWindows.h"

namespace zevo {

struct ProgramWindowsFixture {
  DialogJournal journal;
  ScriptedMessageBoxes boxes{journal};
  ScriptedFileDialog* openDialog = new ScriptedFileDialog(journal, QStringLiteral("open"));
  ScriptedFileDialog* saveDialog = new ScriptedFileDialog(journal, QStringLiteral("save"));
  ProgramWindows windows{boxes, std::unique_ptr<FileDialog>(openDialog),
                         std::unique_ptr<FileDialog>(saveDialog)};
  TFormZevo& form = windows.FormZevo;
  TFormHelp& help = windows.FormHelp;
  TFormSlot& slot = windows.FormSlot;
  TFormBrick& brick = windows.FormBrick;

  // Types at the end of the editor's text, as the user would.
  void Type(const QString& text) {
    form.Memo1->moveCursor(QTextCursor::End);
    form.Memo1->insertPlainText(text);
  }
  QString Text() const { return form.Memo1->toPlainText(); }
};

}  // namespace zevo
