// SPDX-License-Identifier: GPL-3.0-or-later
// The current slot choice: the item index of the slot dialog's radio group at the moment of a
// transfer, 0 ("Slot 1") to 4 ("Slot 5").
#pragma once

#include <cstdint>

namespace zevo {

class SlotChoice {
 public:
  virtual ~SlotChoice() = default;
  virtual std::int16_t ItemIndex() const = 0;
};

// A choice that stays where it was set, for hosts without a slot dialog.
class FixedSlotChoice : public SlotChoice {
 public:
  explicit FixedSlotChoice(std::int16_t itemIndex = 0) : itemIndex_(itemIndex) {}
  std::int16_t ItemIndex() const override { return itemIndex_; }

 private:
  std::int16_t itemIndex_;
};

}  // namespace zevo
