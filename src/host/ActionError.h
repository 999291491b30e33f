// SPDX-License-Identifier: GPL-3.0-or-later
// The error that ends an action and reaches the default error box with its text.
#pragma once

#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "host/Phrase.h"

namespace zevo {

// Thrown for failures outside the program's own checks (a file that cannot be read, a text that is
// no integer, an operation the brick control refuses). The host catches it at the edge of each
// action and shows its phrase in the default error box; what() is the English wording. What the
// action did before stays done.
class ActionError : public std::runtime_error {
 public:
  explicit ActionError(Phrase text) : std::runtime_error(text.English()), text_(std::move(text)) {}
  const Phrase& Text() const { return text_; }

 private:
  Phrase text_;
};

// The default error box's text for an allocation that failed anywhere in an action.
inline constexpr TableText kOutOfMemory = ZEVO_TEXT("ActionError", "out of memory");

// What the default error box shows for an error that escaped an action.
inline Phrase DefaultErrorText(const std::exception& error) {
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) return kOutOfMemory;
  if (const auto* action = dynamic_cast<const ActionError*>(&error)) return action->Text();
  return Phrase::Verbatim(error.what());
}

}  // namespace zevo
