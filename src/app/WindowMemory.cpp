// SPDX-License-Identifier: GPL-3.0-or-later
// Windows and controls found by their object names, so that the settings' keys read as the names
// in the code.
#include "app/WindowMemory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>

#include "app/WindowPlacement.h"

namespace zevo {
namespace {

// Carries a window's geometry and its controls' states to and from Settings. Remembering and
// restoring find the controls through the same search and use the same pair of names, the window's
// and the control's, so what one writes the other finds again. A restored place goes through
// KeptOnScreen with the screens' current areas first.
QList<QRect> AvailableAreas() {
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) areas << screen->availableGeometry();
  return areas;
}

template <typename Control>
QList<Control*> NamedControls(const QWidget& window) {
  QList<Control*> named;
  for (Control* control : window.findChildren<Control*>()) {
    // Unnamed controls would all share one empty key and overwrite each other's state.
    if (!control->objectName().isEmpty()) named << control;
  }
  return named;
}

}  // namespace

void RestorePlace(const Settings& settings, QWidget& window) {
  if (const std::optional<QRect> place = settings.WindowPlace(window.objectName())) {
    window.setGeometry(KeptOnScreen(*place, AvailableAreas()));
  }
}

void RememberPlace(Settings& settings, const QWidget& window) {
  // geometry() leaves out the frame, as setGeometry() expects; saving the frame's rectangle
  // instead would shift the window at each restore.
  settings.SetWindowPlace(window.objectName(), window.geometry());
}

void RestoreControls(const Settings& settings, QWidget& window) {
  const QString name = window.objectName();
  for (QComboBox* list : NamedControls<QComboBox>(window)) {
    const std::optional<int> index = settings.ChoiceOf(name, list->objectName());
    // A list of 3 entries takes 0 to 2. The -1 saved from a list with nothing selected is skipped
    // too, so the list keeps its present choice.
    if (index && *index >= 0 && *index < list->count()) list->setCurrentIndex(*index);
  }
  for (QCheckBox* box : NamedControls<QCheckBox>(window)) {
    if (const std::optional<bool> checked = settings.CheckOf(name, box->objectName())) {
      box->setChecked(*checked);
    }
  }
}

void RememberControls(Settings& settings, const QWidget& window) {
  const QString name = window.objectName();
  for (const QComboBox* list : NamedControls<QComboBox>(window)) {
    settings.SetChoiceOf(name, list->objectName(), list->currentIndex());
  }
  for (const QCheckBox* box : NamedControls<QCheckBox>(window)) {
    settings.SetCheckOf(name, box->objectName(), box->isChecked());
  }
}

}  // namespace zevo
