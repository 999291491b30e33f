// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes as Qt message boxes, modal over the main window once it is known: the brick
// window beside it stays usable, so that "Cancel transfer" on its Link page can be pressed while a
// box is open during a transfer.
#pragma once

#include <QPointer>
#include <QWidget>

#include "app/MessageBoxes.h"

namespace zevo {

class QtMessageBoxes : public MessageBoxes {
 public:
  // From now on each box blocks only window (and the dialogs it owns) while window is shown; before
  // and after, a box blocks every window, over the window that is active.
  void ShowOver(QWidget& window) { over_ = &window; }

  void ShowError(const Phrase& text) override;
  void ShowDefaultError(const Phrase& text) override;
  SaveAnswer ConfirmSave() override;
  bool ConfirmCancelTransfer(const QString& question) override;
  bool ConfirmReplace(const QString& question) override;

 private:
  QPointer<QWidget> over_;
};

}  // namespace zevo
