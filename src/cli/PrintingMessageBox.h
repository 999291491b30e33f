// Error boxes as zevoc shows them: one "message TEXT" line each, in order with the control lines.
#pragma once

#include <ostream>

#include "host/MessageBox.h"

namespace zevo::cli {

class PrintingMessageBox : public MessageBox {
 public:
  explicit PrintingMessageBox(std::ostream& out) : out_(out) {}
  void ShowError(const std::string& text) override { out_ << "message " << text << '\n'; }

 private:
  std::ostream& out_;
};

}  // namespace zevo::cli
