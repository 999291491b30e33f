// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes as modal Qt message boxes over the window that is active.
#pragma once

#include <string>

#include "app/MessageBoxes.h"

namespace zevo {

class QtMessageBoxes : public MessageBoxes {
 public:
  void ShowError(const std::string& text) override;
  void ShowDefaultError(const std::string& text) override;
  SaveAnswer ConfirmSave() override;
  bool ConfirmCancelTransfer(const std::string& question) override;
  bool ConfirmReplace(const std::string& question) override;
};

}  // namespace zevo
