// SPDX-License-Identifier: GPL-3.0-or-later
// The transfers' slot choice as the slot dialog holds it; the dialog is created after the main
// window, which reads "Slot 1" until the dialog is attached.
#pragma once

#include <cstdint>

#include "brick/SlotChoice.h"

namespace zevo {

class SlotDialogChoice : public SlotChoice {
 public:
  void Attach(const SlotChoice& dialog) { dialog_ = &dialog; }
  std::int16_t ItemIndex() const override { return dialog_ != nullptr ? dialog_->ItemIndex() : 0; }

 private:
  const SlotChoice* dialog_ = nullptr;
};

}  // namespace zevo
