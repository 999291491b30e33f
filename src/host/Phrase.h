// SPDX-License-Identifier: GPL-3.0-or-later
// A text as a user reads it, kept as the table's text and its arguments so that each host words it
// in its own language: zevoc in English, the window in the user's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/TableText.h"

namespace zevo {

class Phrase {
 public:
  // No text at all: an empty verbatim phrase.
  Phrase() = default;
  // A table's text whose %1 to %9 the arguments fill in, the first argument at %1.
  Phrase(TableText text, std::vector<Phrase> arguments = {});  // NOLINT: a table text is a phrase
  // A text that is the same in every language: a file name, a number, a device, a system's reason.
  static Phrase Verbatim(std::string text);
  static Phrase Number(long long number);

  bool IsVerbatim() const { return text_.context == nullptr; }
  // A verbatim phrase without text: no message at all.
  bool Empty() const { return IsVerbatim() && verbatim_.empty(); }
  // Only for a phrase that is not verbatim.
  const TableText& Text() const { return text_; }
  const std::string& VerbatimText() const { return verbatim_; }
  const std::vector<Phrase>& Arguments() const { return arguments_; }

  std::string English() const;

  friend bool operator==(const Phrase&, const Phrase&) = default;

 private:
  TableText text_{nullptr, nullptr};
  std::string verbatim_;
  std::vector<Phrase> arguments_;
};

// pattern with each %1 to %9 replaced by that argument in one pass, so that an argument's own "%2"
// stays as it is; a % followed by anything else, or by the number of a missing argument, stays too.
std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& arguments);

}  // namespace zevo
