// SPDX-License-Identifier: GPL-3.0-or-later
// A text of a text table: the English wording every host starts from, and the table it belongs to,
// under which the window looks up its translation.
#pragma once

#include <string_view>

namespace zevo {

struct TableText {
  const char* context;  // the table's name, the group of the text in the translation files
  const char* english;  // UTF-8; %1 to %9 stand for the arguments that a Phrase fills in

  constexpr std::string_view English() const { return english; }
  friend constexpr bool operator==(const TableText& a, const TableText& b) {
    return Same(a.context, b.context) && Same(a.english, b.english);
  }

 private:
  static constexpr bool Same(const char* a, const char* b) {
    return a == b || (a != nullptr && b != nullptr && std::string_view(a) == b);
  }
};

}  // namespace zevo

// Marks a text of a table for the translation files: the translations' build tells lupdate to read
// ZEVO_TEXT as QT_TRANSLATE_NOOP, so the core needs no Qt to mark what the window translates.
#define ZEVO_TEXT(context, english) (::zevo::TableText{context, english})
