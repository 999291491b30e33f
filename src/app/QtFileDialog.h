// SPDX-License-Identifier: GPL-3.0-or-later
// OpenDialog1 and SaveDialog1 of the main window: Qt file dialogs for ZEVO documents.
#pragma once

#include <QFileDialog>
#include <QString>

#include "app/FileDialog.h"

namespace zevo {

// Matches ".ZVO" in any letter case, since Linux file names are case-sensitive.
inline constexpr char kDocumentPattern[] = "*.[Zz][Vv][Oo]";

class QtFileDialog : public FileDialog {
 public:
  enum class Kind { kOpen, kSave };

  // The dialog is a child of parent, named objectName. Open needs an existing file; Save asks
  // before it replaces one. Both add the extension "ZVO" to a name typed without one.
  QtFileDialog(QWidget& parent, Kind kind, const QString& objectName);

  bool Execute() override;
  QFileDialog& Dialog() { return *dialog_; }

 private:
  QFileDialog* dialog_;  // owned by its parent widget
};

}  // namespace zevo
