// SPDX-License-Identifier: GPL-3.0-or-later
// Error boxes as zevoc shows them: one "message TEXT" line each, in order with the control lines.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "host/MessageBox.h"

namespace zevo::cli {

class PrintingMessageBox : public MessageBox {
 public:
  explicit PrintingMessageBox(std::ostream& out) : out_(out) {}
  void ShowError(const Phrase& text) override {
    out_ << "message " << text.English() << '\n';
    if (!first_) first_ = text;
  }
  // The text of the first box shown, if any.
  const std::optional<Phrase>& First() const { return first_; }

 private:
  std::ostream& out_;
  std::optional<Phrase> first_;
};

}  // namespace zevo::cli
