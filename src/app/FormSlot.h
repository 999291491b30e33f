// SPDX-License-Identifier: GPL-3.0-or-later
// TFormSlot, the program slot dialog: five slots in a radio group, "OK" and "Cancel".
#pragma once

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>

#include "app/Slots.h"
#include "brick/SlotChoice.h"

namespace zevo {

class TFormSlot : public QDialog, public SlotChoice {
 public:
  static constexpr int kSlotCount = 5;

  explicit TFormSlot(QWidget* parent = nullptr);

  // The radio group's current item, 0 to 4: what a transfer reads at the moment of the transfer.
  std::int16_t ItemIndex() const override;
  void SetItemIndex(int index);

  void FormCreate();
  void Button1Click();  // "OK": keep the choice in SelectedSlot
  void Button2Click();  // "Cancel": back to SelectedSlot

  QGroupBox* RadioGroup1;
  QPushButton* Button1;
  QPushButton* Button2;
  Slots selection;

 private:
  QButtonGroup* items_;
};

}  // namespace zevo
