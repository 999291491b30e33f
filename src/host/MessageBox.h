// SPDX-License-Identifier: GPL-3.0-or-later
// Modal error boxes with a single OK button; the host decides how they look.
#pragma once

#include <string>

namespace zevo {

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual void ShowError(const std::string& text) = 0;
};

}  // namespace zevo
