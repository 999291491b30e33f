// SPDX-License-Identifier: GPL-3.0-or-later
// Modal error boxes with a single OK button; the host decides how they look and in which language
// the phrase reads.
#pragma once

#include "host/Phrase.h"
#include "host/TransferReport.h"

namespace zevo {

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual void ShowError(const Phrase& text) = 0;
  // The end of a transfer whose parts did not all arrive. One error box with the summary, unless
  // the host tells the report in another form (zevoc gives each part a line of its own).
  virtual void ShowReport(const TransferReport& report) { ShowError(report.summary); }
};

}  // namespace zevo
