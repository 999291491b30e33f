// SPDX-License-Identifier: GPL-3.0-or-later
// The English wording of a phrase, and the placeholders that every host fills alike.
#include "host/Phrase.h"

#include <utility>

namespace zevo {

// Builds phrases and words them in English. The wording goes depth first: each argument is worded
// before it is set into its table text, so phrases can nest.
Phrase::Phrase(TableText text, std::vector<Phrase> arguments)
    : text_(text), arguments_(std::move(arguments)) {}

Phrase Phrase::Verbatim(std::string text) {
  // The default text has a null context, which is what makes the phrase verbatim.
  Phrase phrase;
  phrase.verbatim_ = std::move(text);
  return phrase;
}

Phrase Phrase::Number(long long number) {
  return Verbatim(std::to_string(number));
}

std::string Phrase::English() const {
  if (IsVerbatim()) return verbatim_;
  std::vector<std::string> filled;
  filled.reserve(arguments_.size());
  for (const Phrase& argument : arguments_) filled.push_back(argument.English());
  return FillPlaceholders(text_.english, filled);
}

std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& arguments) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
    const auto index = static_cast<std::size_t>(next - '1');
    // With two arguments "%3" gives index 2, which is not below 2, so the % is copied and the 3
    // follows on the next turn.
    if (pattern[at] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
      text += arguments[index];
      // Passes over the digit; the loop's own step passes the %.
      ++at;
    } else {
      text += pattern[at];
    }
  }
  return text;
}

}  // namespace zevo
