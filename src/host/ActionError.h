// SPDX-License-Identifier: GPL-3.0-or-later
// The error that ends an action and reaches the default error box with its text.
#pragma once

#include <exception>
#include <new>
#include <stdexcept>
#include <string>

namespace zevo {

// Thrown for failures outside the program's own checks (a file that cannot be read, a text that is
// no integer, an operation the brick control refuses). The host catches it at the edge of each
// action and shows what() in the default error box; what the action did before stays done.
class ActionError : public std::runtime_error {
 public:
  explicit ActionError(const std::string& text) : std::runtime_error(text) {}
};

// The default error box's text for an allocation that failed anywhere in an action.
inline constexpr char kOutOfMemory[] = "out of memory";

// What the default error box shows for an error that escaped an action.
inline std::string DefaultErrorText(const std::exception& error) {
  return dynamic_cast<const std::bad_alloc*>(&error) != nullptr ? kOutOfMemory : error.what();
}

}  // namespace zevo
