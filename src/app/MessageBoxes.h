// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes of ZEVO's windows: the front end's error box, the default error box that shows
// an error ending an action, and the questions before what cannot be undone.
#pragma once

#include <QString>

#include "host/MessageBox.h"

namespace zevo {

// The answer to the save prompt. kCancel keeps the document: the command that asked does nothing.
enum class SaveAnswer { kYes, kNo, kCancel };

class MessageBoxes : public MessageBox {
 public:
  // ShowError: caption "Error", error icon, one button "OK", the text as given.
  // The default error box: caption "ZEVO", error icon, one button "OK".
  virtual void ShowDefaultError(const Phrase& text) = 0;
  // "Do you want to save?" with "&Yes" and "&No"; Esc and the close box answer kCancel.
  virtual SaveAnswer ConfirmSave() = 0;
  // Closing while a transfer to the brick runs: the question (what is on its way) with "&Yes"
  // and "&No", "&No" the default: true for "&Yes", cancel the transfer and close.
  virtual bool ConfirmCancelTransfer(const QString& question) = 0;
  // Saving over an existing file: the question (which file) with "&Yes" and "&No", "&No" the
  // default: true for "&Yes", replace it.
  virtual bool ConfirmReplace(const QString& question) = 0;
};

}  // namespace zevo
