// SPDX-License-Identifier: GPL-3.0-or-later
// TFormHelp, the help window "ZEVO-Hilfe": one editable memo that shows HELP1.txt.
#pragma once

#include <QLocale>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

#include "app/MessageBoxes.h"

namespace zevo {

class TFormHelp : public QWidget {
 public:
  explicit TFormHelp(MessageBoxes& messageBoxes, QWidget* parent = nullptr);

  // Help1Click of the main window: shows the window without making it modal and brings it to the
  // front. A help file that cannot be read is reported again after this.
  void ShowHelp();
  // Every activation replaces the memo's text by HELP1.txt (see HelpFilePath). Throws ActionError
  // "Cannot open file HELP1.txt" when none can be read, unless that was reported since the last
  // ShowHelp or successful load: closing the report activates the window again, and that must not
  // report again.
  void FormActivate();

  QPlainTextEdit* Memo1;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  MessageBoxes& messageBoxes_;
  bool unreadableReported_ = false;
  bool placed_ = false;
};

// Where the help window reads HELP1.txt: the current directory's, else the one beside the program,
// else the installed data folder's; the plain name when none exists. In each place the help in
// the locale's language comes first (HELP1_de_DE.txt, HELP1_de.txt, as its languages list them).
QString HelpFilePath(const QLocale& locale = QLocale());

}  // namespace zevo
