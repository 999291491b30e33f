// SPDX-License-Identifier: GPL-3.0-or-later
// Error boxes as zevoc shows them: one "message TEXT" line each, in order with the control lines;
// a transfer's report as one such line for each part not taken.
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
    Print(text);
    KeepFailure(text);
  }
  // The parts line by line, so that a script can take them one at a time; the summary, which
  // names them all again, is what the action failed with, as the window's box shows it.
  void ShowReport(const TransferReport& report) override {
    for (const Phrase& part : report.parts) Print(part);
    KeepFailure(report.summary);
  }
  // What the action failed with: the text of the first box shown, or the summary of the first
  // report, if any.
  const std::optional<Phrase>& Failure() const { return failure_; }

 private:
  void Print(const Phrase& text) { out_ << "message " << text.English() << '\n'; }
  void KeepFailure(const Phrase& text) {
    if (!failure_) failure_ = text;
  }

  std::ostream& out_;
  std::optional<Phrase> failure_;
};

}  // namespace zevo::cli
