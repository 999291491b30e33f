// SPDX-License-Identifier: GPL-3.0-or-later
// The slot dialog's controls at their designed places, and its three handlers.
#include "app/FormSlot.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/AppTexts.h"
#include "app/DesignScale.h"
#include "app/Translated.h"

namespace zevo {

// CustomizeWindowHint turns off the default title bar hints, so only those listed here apply. The
// child widgets and the button group have this dialog as their parent, which deletes them.
TFormSlot::TFormSlot(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      RadioGroup1(new QGroupBox(Translated(texts::kSlotGroup), this)),
      Button1(new QPushButton(Translated(texts::kOkButton), this)),
      Button2(new QPushButton(Translated(texts::kCancelButton), this)),
      items_(new QButtonGroup(this)) {
  const DesignScale scale = DesignScale::OfPrimaryScreen();
  setObjectName(QStringLiteral("FormSlot"));
  // Modal to the main window alone: the brick window's "Cancel transfer" stays at hand.
  if (parent != nullptr) setWindowModality(Qt::WindowModal);
  setWindowTitle(Translated(texts::kSlotCaption));
  setFont(scale.SansSerif(14));
  setFixedSize(scale.Size(388, 210));
  move(scale.Pixels(200), scale.Pixels(108));
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1->setGeometry(scale.Rect(74, 15, 228, 129));
  auto* column = new QVBoxLayout(RadioGroup1);
  column->setContentsMargins(scale.Pixels(12), scale.Pixels(4), scale.Pixels(12), scale.Pixels(4));
  column->setSpacing(0);
  for (int index = 0; index < kSlotCount; ++index) {
    auto* item = new QRadioButton(Translated(texts::kSlotChoice).arg(index + 1), RadioGroup1);
    column->addWidget(item);
    // The id is the zero-based index, though the caption counts from one: the item captioned with
    // 3 has id 2.
    items_->addButton(item, index);
  }
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(scale.Rect(66, 160, 93, 31));
  // Return chooses "OK" while the focus is on the slots, as a dialog's default button.
  Button1->setDefault(true);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(scale.Rect(220, 160, 93, 31));
  // Comes after the loop, as button(0) is null until the items have joined the group.
  SetItemIndex(0);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  FormCreate();
}

std::int16_t TFormSlot::ItemIndex() const {
  // checkedId() would be -1 with nothing checked; the constructor checks item 0, and the exclusive
  // group then keeps one checked.
  return static_cast<std::int16_t>(items_->checkedId());
}

// The index must be 0 to kSlotCount - 1: the group returns null for an unknown id.
void TFormSlot::SetItemIndex(int index) {
  items_->button(index)->setChecked(true);
}

void TFormSlot::FormCreate() {
  selection.SelectedSlot = 0;
}

void TFormSlot::Button1Click() {
  selection.SelectedSlot = ItemIndex();
  accept();
}

void TFormSlot::Button2Click() {
  // ItemIndex() reads the radio buttons themselves, so a cancelled choice must be undone there.
  // After OK with id 2, picking id 4 and cancelling checks id 2 again.
  SetItemIndex(selection.SelectedSlot);
  reject();
}

}  // namespace zevo
