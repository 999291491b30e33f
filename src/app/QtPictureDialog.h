// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures' save dialog as a Qt file dialog over a window: PNG first, then SVG.
#pragma once

#include <QWidget>

#include "app/PictureChoice.h"

namespace zevo {

class QtPictureDialog : public PictureDialog {
 public:
  explicit QtPictureDialog(QWidget& parent) : parent_(parent) {}
  std::optional<PictureAnswer> Execute(const QString& caption, const QString& proposed) override;

 private:
  QWidget& parent_;
};

}  // namespace zevo
