// SPDX-License-Identifier: GPL-3.0-or-later
// A text of fixed capacity: what a command record stores of a code or an argument.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zevo {

// Holds at most kCapacity characters; a longer text is cut to its first kCapacity.
class ShortText {
 public:
  static constexpr std::size_t kCapacity = 10;

  ShortText() = default;
  explicit ShortText(std::string_view text) { Assign(text); }

  void Assign(std::string_view text) {
    length_ = text.size() < kCapacity ? text.size() : kCapacity;
    text.copy(chars_.data(), length_);
  }
  ShortText& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }

  std::string_view View() const { return {chars_.data(), length_}; }
  std::string Str() const { return std::string(View()); }
  bool Empty() const { return length_ == 0; }
  friend bool operator==(const ShortText& text, std::string_view other) {
    return text.View() == other;
  }

 private:
  std::array<char, kCapacity> chars_{};
  std::size_t length_ = 0;
};

}  // namespace zevo
