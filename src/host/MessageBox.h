// SPDX-License-Identifier: GPL-3.0-or-later
// Modal error boxes with a single OK button; the host decides how they look and in which language
// the phrase reads.
#pragma once

#include "host/Phrase.h"

namespace zevo {

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual void ShowError(const Phrase& text) = 0;
};

}  // namespace zevo
