// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes as modal Qt message boxes over the window that is active.
#pragma once

#include "app/MessageBoxes.h"

namespace zevo {

class QtMessageBoxes : public MessageBoxes {
 public:
  void ShowError(const Phrase& text) override;
  void ShowDefaultError(const Phrase& text) override;
  SaveAnswer ConfirmSave() override;
  bool ConfirmCancelTransfer(const QString& question) override;
  bool ConfirmReplace(const QString& question) override;
};

}  // namespace zevo
