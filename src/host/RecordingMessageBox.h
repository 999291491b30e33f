// SPDX-License-Identifier: GPL-3.0-or-later
// A message box that keeps the texts it was asked to show, in English, for hosts without a window
// and tests.
#pragma once

#include <string>
#include <vector>

#include "host/MessageBox.h"

namespace zevo {

class RecordingMessageBox : public MessageBox {
 public:
  void ShowError(const Phrase& text) override { shown_.push_back(text.English()); }
  const std::vector<std::string>& Shown() const { return shown_; }

 private:
  std::vector<std::string> shown_;
};

}  // namespace zevo
